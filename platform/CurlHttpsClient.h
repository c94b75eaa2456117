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
// redirect is followed and no other protocol is spoken. The file is read once,
// when the client is made (it must be a regular file), and never opened again,
// so nothing put in its place later can hold up a frame.
class CurlHttpsClient : public HttpsClient {
 public:
  struct Options {
    std::string caFile;  // PEM certificates to trust instead of the system's
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    size_t maxReplyBytes = kMaxReplyBytes;
    std::string caPem{};  // the certificates of caFile, already read: caFile is then not opened
  };

  // Far above a file of certificates (a few kilobytes a certificate).
  static constexpr size_t kMaxCertificateBytes = 1 << 20;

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
