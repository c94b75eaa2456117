#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornhold::platform {

// An https address taken apart. The host is a DNS name (lower case), a dotted
// IPv4 address or a bracketed IPv6 address; the path is empty or starts with
// "/".
struct HttpsUrl {
  std::string host;
  int port = 443;
  bool portGiven = false;
  std::string path;

  // "https://host[:port]path", the form that is handed to the network.
  std::string ToString() const;
  // The same without the path.
  std::string Origin() const;
};

// Reads `text` as https://HOST[:PORT][/PATH]. Refused, with the reason in
// `why`: another scheme; a user part ("user@"); an empty, malformed or
// non-ASCII host; a port outside 1-65535; a query or a fragment; spaces,
// control characters or anything else a path may not hold. The address is
// later handed to the network library as it stands, so nothing it could read
// differently from this parse gets through.
std::optional<HttpsUrl> ParseHttpsUrl(std::string_view text, std::string* why = nullptr);

// What a web page asks its own server for in place of `url` (a page may only read answers from
// the server it came from): the path, relative to the page's folder, so a page kept in a folder
// of its server asks beside itself. "https://host/timespan.php" gives "timespan.php"; no path
// gives "./", the page's folder.
std::string PagePathOf(const HttpsUrl& url);

}  // namespace vornhold::platform
