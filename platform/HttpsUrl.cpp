/*
 * Takes an https address apart, refusing whatever it does not recognise. ParseInto works in a
 * fixed order: characters, scheme, query and fragment, host, port, path. The first check that
 * fails gives the reason, and later checks rely on what earlier ones ruled out. It fills a local
 * HttpsUrl that ParseHttpsUrl hands out only on success, so a half-filled one never gets out.
 * ToString and Origin rebuild the address from the parts, not from the text that was read.
 */
#include "platform/HttpsUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vornhold::platform {

namespace {

// Returns false so that a check can record its reason and leave in one statement. A null `why` is
// allowed.
bool Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// An empty text is not a number, which is what refuses the gap in "1..2.3" and the missing port in
// "host:".
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// Four decimal parts 0-255 without leading zeros, which some resolvers read
// as octal.
bool IsIpv4(std::string_view s) {
  int parts = 0;
  while (true) {
    const size_t dot = s.find('.');
    const std::string_view part = s.substr(0, dot);
    // At most three digits keeps the value below 1000, so from_chars cannot overflow. "0" passes
    // and "01" does not.
    if (!AllDigits(part) || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    if (value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    s.remove_prefix(dot + 1);
  }
  // "1.2.3" ends here with three parts; "1.2.3.4." has already failed on its empty last part.
  return parts == 4;
}

// Applies the DNS limits of 253 characters for a name and 63 for a label. An empty label fails, so
// "a..b" and a name with a trailing dot are both refused.
bool IsHostName(std::string_view s) {
  if (s.empty() || s.size() > 253) return false;
  std::string_view last;
  while (true) {
    const size_t dot = s.find('.');
    const std::string_view label = s.substr(0, dot);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    last = label;
    if (dot == std::string_view::npos) break;
    s.remove_prefix(dot + 1);
  }
  // A name ending in a number is an address in some resolver's eyes.
  return !AllDigits(last);
}

// Lets '%' through by itself; ParseInto checks the two digits after it.
bool IsPathChar(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("-._~!$&'()*+,;=:@/%").find(c) != std::string_view::npos;
}

bool ParseInto(std::string_view text, HttpsUrl& url, std::string* why) {
  // Runs first so that the rest sees only visible ASCII. It also keeps a zero byte out, which
  // would cut the address short where inet_pton reads it as a C string.
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return Refuse(why, "spaces and control characters are not allowed");
    if (u > 0x7f) return Refuse(why, "only plain ASCII is allowed");
  }
  constexpr std::string_view kScheme = "https://";
  if (text.size() < kScheme.size() ||
      !std::equal(kScheme.begin(), kScheme.end(), text.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return Refuse(why, "only https:// addresses are allowed");
  text.remove_prefix(kScheme.size());
  if (text.find_first_of("?#") != std::string_view::npos)
    return Refuse(why, "a query or fragment is not allowed");
  // "host:8080/a" splits into "host:8080" and "/a". Without a slash the whole rest is the
  // authority and the path stays empty.
  const size_t slash = text.find('/');
  std::string_view authority = text.substr(0, slash);
  const std::string_view path = slash == std::string_view::npos ? "" : text.substr(slash);
  if (authority.find('@') != std::string_view::npos)
    return Refuse(why, "a user part is not allowed");

  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return Refuse(why, "an IPv6 address lacks its ']'");
    const std::string address(authority.substr(1, close - 1));
    in6_addr parsed{};
    if (address.find('%') != std::string::npos ||
        inet_pton(AF_INET6, address.c_str(), &parsed) != 1)
      return Refuse(why, "\"" + address + "\" is not an IPv6 address");
    // The brackets stay on, so a port can be appended without mixing with the address's own
    // colons.
    url.host = "[" + address + "]";
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return Refuse(why, "unexpected text after the IPv6 address");
      port = rest.substr(1);
      url.portGiven = true;
    }
  } else {
    const size_t colon = authority.find(':');
    std::string host(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      url.portGiven = true;
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (host.empty()) return Refuse(why, "the host is missing");
    // Digits and dots alone must form a full IPv4 address; "1.2.3" gets no second chance as a
    // name.
    const bool numeric =
        std::all_of(host.begin(), host.end(), [](char c) { return IsDigit(c) || c == '.'; });
    if (numeric ? !IsIpv4(host) : !IsHostName(host))
      return Refuse(why, "\"" + host + "\" is not a host name or IP address");
    url.host = std::move(host);
  }
  if (url.portGiven) {
    int value = 0;
    // An empty, non-numeric or overlong port leaves the value at 0, which the range test then
    // refuses. Five digits, at most 99999, fit an int.
    if (AllDigits(port) && port.size() <= 5)
      std::from_chars(port.data(), port.data() + port.size(), value);
    if (value < 1 || value > 65535) return Refuse(why, "the port must be a number from 1 to 65535");
    url.port = value;
  }
  for (size_t i = 0; i < path.size(); ++i) {
    if (!IsPathChar(path[i])) return Refuse(why, "the path holds characters that are not allowed");
    // The bound is tested before the digits are read: in "/a%2" the '%' is at 2 and the size is 4,
    // so it is refused without reading past the end.
    if (path[i] == '%' &&
        (i + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[i + 1])) ||
         !std::isxdigit(static_cast<unsigned char>(path[i + 2]))))
      return Refuse(why, "a '%' in the path must start an escape such as %20");
  }
  url.path = std::string(path);
  return true;
}

}  // namespace

std::string HttpsUrl::Origin() const {
  return "https://" + host + (portGiven ? ":" + std::to_string(port) : "");
}

std::string HttpsUrl::ToString() const {
  return Origin() + path;
}

std::optional<HttpsUrl> ParseHttpsUrl(std::string_view text, std::string* why) {
  HttpsUrl url;
  if (!ParseInto(text, url, why)) return std::nullopt;
  return url;
}

std::string PagePathOf(const HttpsUrl& url) {
  // Both an empty path and a lone "/" mean the page's folder.
  if (url.path.size() <= 1) return "./";
  return url.path.substr(1);
}

}  // namespace vornhold::platform
