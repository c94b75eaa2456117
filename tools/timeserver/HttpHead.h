#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vornhold::tools {

// What a request head may hold: a client past either bound is answered 431 and dropped as soon
// as it passes it, so no connection can make the server hold more than this of its head.
struct HeadLimits {
  size_t maxBytes = 8192;  // the request line and every header, with their line ends
  size_t maxHeaders = 50;
  // A body is never wanted; one this small is read past, so the answer can be heard.
  size_t maxBodyBytes = 1024;
};

// The parts of a request the time server looks at.
struct RequestHead {
  std::string method;
  std::string path;  // the target without its query
  bool http10 = false;
  bool close = false;         // the client asked to close after the answer (or speaks HTTP/1.0)
  size_t bodyBytes = 0;       // its Content-Length
  bool bodyTooLarge = false;  // over maxBodyBytes, or of a length not given (Transfer-Encoding)
};

enum class HeadStatus {
  Incomplete,  // more bytes are needed
  Complete,    // `head` is set and `used` bytes make it up, with its body
  TooLarge,    // over maxBytes or maxHeaders
  Bad,         // not an HTTP/1.x request head
};

// Reads one request head, and the body it announces, from the start of `data`. Lines end in CRLF
// (a bare LF is taken too). A body over the bound completes the head at once, with
// `bodyTooLarge` set and the body not counted in `used`.
HeadStatus ParseHead(std::string_view data, const HeadLimits& limits, RequestHead& head,
                     size_t& used);

}  // namespace vornhold::tools
