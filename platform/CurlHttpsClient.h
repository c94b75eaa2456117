#pragma once

#include <memory>
#include <string>

#include "platform/HttpsClient.h"

namespace vornhold::platform {

class ServiceQueue;

// HTTPS over libcurl, driven from the main thread: each frame the transfers
// in flight take one non-blocking step, so a slow or silent server never
// holds up a frame. The server's certificate and host name are always
// verified, against the system's certificates or the file in `caFile`; no
// redirect is followed and no other protocol is spoken.
class CurlHttpsClient : public HttpsClient {
 public:
  struct Options {
    std::string caFile;  // PEM certificates to trust instead of the system's
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxReplyBytes = kMaxReplyBytes;
  };

  CurlHttpsClient(ServiceQueue& queue, Options options);
  ~CurlHttpsClient() override;
  CurlHttpsClient(const CurlHttpsClient&) = delete;
  CurlHttpsClient& operator=(const CurlHttpsClient&) = delete;

  void Get(const std::string& url, std::function<void(HttpsReply)> onReply) override;
  size_t inFlight() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace vornhold::platform
