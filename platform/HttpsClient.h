#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vornhold::platform {

// What one GET brought back. `ok` only for a complete 200 reply within the
// size bound; then `body` holds it. Anything else (no connection, a refused
// certificate, a time-out, another status, an oversized body) is a failure
// with a reason for the log.
struct HttpsReply {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

// One GET over HTTPS whose text body is awaited. The answer arrives later, on
// the main thread, never inside the call that asked, and a request never
// holds up a frame. Every client answers every request exactly once, except a
// scripted server told never to answer.
class HttpsClient {
 public:
  // Replies longer than this fail: the time endpoint's answer is a few bytes.
  static constexpr size_t kMaxReplyBytes = 4096;

  virtual ~HttpsClient() = default;
  virtual void Get(const std::string& url, std::function<void(HttpsReply)> onReply) = 0;
};

}  // namespace vornhold::platform
