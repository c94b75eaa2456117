/*
 * Checks which address strings ParseHttpsUrl takes and how it explains turning down the others.
 * The tests walk tables of cases: accepted addresses are compared by host, port, path and their
 * ToString form, and refused ones by a fragment of the reason written through the second argument.
 * PagePathOf is tested on parsed addresses, so its cases depend on the parser too.
 */
#include "platform/HttpsUrl.h"

#include <gtest/gtest.h>

namespace {

using vornhold::platform::ParseHttpsUrl;

TEST(HttpsUrl, AcceptsHostNamesAndAddressesWithAnOptionalPortAndPath) {
  struct Case {
    const char* text;
    const char* host;
    int port;
    const char* path;
    const char* normal;
  };
  // Scheme and host come back in lower case, while the escape "%20" in a path stays as written. An
  // address without a port gets 443, and ToString then leaves the port off. Ports 1 and 65535 are
  // the two ends of the range. An IPv6 host keeps its brackets, which hold its own colons apart
  // from the one before the port.
  const Case cases[] = {
      {"https://time.example.org", "time.example.org", 443, "", "https://time.example.org"},
      {"HTTPS://Time.Example.ORG:8443/timespan.php", "time.example.org", 8443, "/timespan.php",
       "https://time.example.org:8443/timespan.php"},
      {"https://localhost:1", "localhost", 1, "", "https://localhost:1"},
      {"https://127.0.0.1:65535/timespan.php", "127.0.0.1", 65535, "/timespan.php",
       "https://127.0.0.1:65535/timespan.php"},
      {"https://[::1]:8443/timespan.php", "[::1]", 8443, "/timespan.php",
       "https://[::1]:8443/timespan.php"},
      {"https://a-b.c9.example/x%20y", "a-b.c9.example", 443, "/x%20y",
       "https://a-b.c9.example/x%20y"},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto url = ParseHttpsUrl(c.text, &why);
    // Stops the test on a refusal, since the checks below dereference the result.
    ASSERT_TRUE(url) << c.text << ": " << why;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->path, c.path) << c.text;
    EXPECT_EQ(url->ToString(), c.normal) << c.text;
  }
}

TEST(HttpsUrl, APageAsksItsOwnServerBesideItself) {
  struct Case {
    const char* text;
    const char* pagePath;
  };
  // The leading slash is dropped, so "/api/v2/timespan.php" gives "api/v2/timespan.php". An empty
  // path and a lone "/" both give "./" rather than an empty string.
  const Case cases[] = {{"https://localhost:8443/timespan.php", "timespan.php"},
                        {"https://time.example.org/api/v2/timespan.php", "api/v2/timespan.php"},
                        {"https://time.example.org/", "./"},
                        {"https://time.example.org", "./"}};
  for (const Case& c : cases) {
    const auto url = ParseHttpsUrl(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(vornhold::platform::PagePathOf(*url), c.pagePath) << c.text;
  }
}

// Everything a network library could read differently from the game, or
// that would send the request somewhere else than the host it names.
TEST(HttpsUrl, RefusesAnythingButAPlainHttpsAddress) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"http://time.example.org", "only https://"},
      {"ftp://time.example.org", "only https://"},
      {"//time.example.org", "only https://"},
      {"https://", "the host is missing"},
      {"https://:8443", "the host is missing"},
      {"https://user@time.example.org", "a user part"},
      {"https://user:pw@time.example.org", "a user part"},
      {"https://evil.example@time.example.org", "a user part"},
      {"https://time.example.org?when=now", "a query or fragment"},
      {"https://time.example.org/timespan.php#x", "a query or fragment"},
      {"https://time.example.org:0", "the port must be"},
      {"https://time.example.org:65536", "the port must be"},
      {"https://time.example.org:-1", "the port must be"},
      {"https://time.example.org:", "the port must be"},
      {"https://time.example.org:84a3", "the port must be"},
      {"https://time.example.org:0000443", "the port must be"},
      {"https://time example.org", "spaces and control characters"},
      {"https://time.example.org/\ttimespan.php", "spaces and control characters"},
      {"https://time.example.org\r\nHost: evil", "spaces and control characters"},
      {"https://tïme.example.org", "only plain ASCII"},
      {"https://-time.example.org", "is not a host name"},
      {"https://time..example.org", "is not a host name"},
      {"https://time_server.example.org", "is not a host name"},
      {"https://1.2.3", "is not a host name"},
      {"https://256.1.1.1", "is not a host name"},
      {"https://010.0.0.1", "is not a host name"},
      {"https://example.123", "is not a host name"},
      {"https://[::1", "lacks its ']'"},
      {"https://[::g]", "is not an IPv6 address"},
      {"https://[fe80::1%25eth0]", "is not an IPv6 address"},
      {"https://[::1]x", "unexpected text"},
      {"https://time.example.org/a\\b", "the path holds"},
      {"https://time.example.org/%zz", "must start an escape"},
      {"https://time.example.org/%2", "must start an escape"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a reason left by one case cannot satisfy the next.
    std::string why;
    EXPECT_FALSE(ParseHttpsUrl(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " -> " << why;
  }
}

}  // namespace
