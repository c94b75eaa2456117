/*
 * Parses the head of an HTTP/1.x request out of bytes that may still be arriving. ParseHead keeps
 * nothing between calls: the caller holds the bytes, adds to them and passes them again from the
 * request's first byte, until the status is no longer Incomplete. The first line goes to
 * ParseRequestLine; of the headers, just those that decide the connection's fate or the body's
 * length are looked at.
 */
#include "tools/timeserver/HttpHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vornhold::tools {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Matches whole comma-separated pieces, ignoring case: in "keep-alive, Close" the token "close"
// fails on the first piece and matches the second once its space is trimmed.
bool HasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (SameLetters(Trim(list.substr(0, comma)), token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Takes exactly two spaces: "GET /now?x=1 HTTP/1.1" gives method "GET" and path "/now".
bool ParseRequestLine(std::string_view line, RequestHead& head) {
  const size_t first = line.find(' ');
  const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (first == 0 || second == std::string_view::npos || line.find(' ', second + 1) != line.npos)
    return false;
  const std::string_view method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, second - first - 1);
  const std::string_view version = line.substr(second + 1);
  if (target.empty() || (version != "HTTP/1.1" && version != "HTTP/1.0")) return false;
  for (char c : method)
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  head.method = method;
  head.path = target.substr(0, target.find('?'));
  head.http10 = version == "HTTP/1.0";
  head.close = head.http10;
  return true;
}

}  // namespace

HeadStatus ParseHead(std::string_view data, const HeadLimits& limits, RequestHead& head,
                     size_t& used) {
  // Cleared because an earlier call on fewer bytes may have filled it partly.
  head = RequestHead{};
  size_t at = 0;
  size_t lines = 0;
  bool keepAlive = false;
  for (;;) {
    const size_t end = data.find('\n', at);
    if (end == std::string_view::npos) {
      // The bounds hold for a head still coming in: a flood is cut as it passes them.
      return data.size() > limits.maxBytes || lines > limits.maxHeaders + 1
                 ? HeadStatus::TooLarge
                 : HeadStatus::Incomplete;
    }
    // `end + 1` is the head's size through this line end, so with a bound of 8192 a line feed at
    // index 8191 still passes.
    if (end + 1 > limits.maxBytes) return HeadStatus::TooLarge;
    std::string_view line = data.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    if (lines == 0) {
      if (!ParseRequestLine(line, head)) return HeadStatus::Bad;
    } else if (line.empty()) {
      // Keep-alive only lifts the HTTP/1.0 default.
      if (keepAlive && head.http10) head.close = false;
      if (head.bodyTooLarge) {
        used = at;
        return HeadStatus::Complete;
      }
      // `at` never exceeds the size, so the subtraction cannot wrap, as adding an announced length
      // could.
      if (data.size() - at < head.bodyBytes) return HeadStatus::Incomplete;
      used = at + head.bodyBytes;
      return HeadStatus::Complete;
    } else {
      if (lines > limits.maxHeaders) return HeadStatus::TooLarge;
      const size_t colon = line.find(':');
      if (colon == 0 || colon == std::string_view::npos) return HeadStatus::Bad;
      const std::string_view name = line.substr(0, colon);
      const std::string_view value = Trim(line.substr(colon + 1));
      if (SameLetters(name, "Connection")) {
        head.close = head.close || HasToken(value, "close");
        keepAlive = keepAlive || HasToken(value, "keep-alive");
      } else if (SameLetters(name, "Content-Length")) {
        size_t length = 0;
        const char* last = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), last, length);
        // An empty value, a sign, trailing characters ("12x") and a number too big for size_t all
        // end here.
        if (error != std::errc() || stop != last) return HeadStatus::Bad;
        head.bodyBytes = length;
        head.bodyTooLarge = head.bodyTooLarge || length > limits.maxBodyBytes;
      } else if (SameLetters(name, "Transfer-Encoding")) {
        head.bodyTooLarge = true;
      }
    }
    ++lines;
  }
}

}  // namespace vornhold::tools
