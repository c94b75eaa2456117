#pragma once

#include <memory>
#include <string>

#include "platform/HttpsClient.h"

namespace vornhold::platform {

class ServiceQueue;

// The browser's fetch, same-origin: a page may only read replies from the server it came from,
// so the address's path is asked of that server, beside the page (PagePathOf), whatever host
// the settings name. The browser checks the connection; the reply must be a 200 within the size
// bound, and a silent server fails after `timeoutMs`.
class WebHttpsClient : public HttpsClient {
 public:
  explicit WebHttpsClient(ServiceQueue& queue, unsigned timeoutMs = 10000);
  ~WebHttpsClient() override;
  WebHttpsClient(const WebHttpsClient&) = delete;
  WebHttpsClient& operator=(const WebHttpsClient&) = delete;

  void Get(const std::string& url, std::function<void(HttpsReply)> onReply) override;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace vornhold::platform
