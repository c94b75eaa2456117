/*
 * Fetches an address through the browser and hands the outcome to the caller's callback by way of
 * the ServiceQueue. Get starts the fetch with a heap-allocated Request; the browser later calls
 * Succeeded or Failed, which fill in an HttpsReply and pass it to Deliver. The queue is held by
 * plain pointer, so it must outlive the client.
 */
#include "platform/web/WebHttpsClient.h"

#include <emscripten/fetch.h>
#include <spdlog/spdlog.h>

#include <cstring>

#include "platform/HttpsUrl.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

struct WebHttpsClient::Impl {
  ServiceQueue* queue = nullptr;
  unsigned timeoutMs = 0;
};

namespace {

// Lives from the request until the browser's answer, which may come after the client is gone.
struct Request {
  // Weak, so a pending request does not keep the client's state alive: once the client is
  // destroyed the lock fails and the callback is dropped uncalled.
  std::weak_ptr<WebHttpsClient::Impl> client;
  std::function<void(HttpsReply)> onReply;
};

void Deliver(emscripten_fetch_t* fetch, HttpsReply reply) {
  // The Request pointer is read before the close, which frees the fetch; the unique_ptr then
  // deletes the Request on both ways out.
  auto* request = static_cast<Request*>(fetch->userData);
  emscripten_fetch_close(fetch);
  std::unique_ptr<Request> owned(request);
  auto client = owned->client.lock();
  if (!client) return;
  if (!reply.ok) spdlog::debug("time request failed: {}", reply.error);
  client->queue->Post([onReply = std::move(owned->onReply), reply = std::move(reply)]() mutable {
    if (onReply) onReply(std::move(reply));
  });
}

void Succeeded(emscripten_fetch_t* fetch) {
  HttpsReply reply;
  reply.status = fetch->status;
  // The browser layer counts other 2xx answers as success too, so a 204 comes here and is turned
  // into an error.
  if (fetch->status != 200) {
    reply.error = "the server answered " + std::to_string(fetch->status);
  } else if (fetch->numBytes > HttpsClient::kMaxReplyBytes) {
    reply.error =
        "the reply is longer than " + std::to_string(HttpsClient::kMaxReplyBytes) + " bytes";
  } else {
    reply.ok = true;
    // The body is copied now because Deliver closes the fetch, and its data goes with it.
    reply.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  }
  Deliver(fetch, std::move(reply));
}

void Failed(emscripten_fetch_t* fetch) {
  HttpsReply reply;
  reply.status = fetch->status;
  reply.error = fetch->status == 0 ? std::string("no answer from the page's server")
                                   : "the server answered " + std::to_string(fetch->status);
  Deliver(fetch, std::move(reply));
}

}  // namespace

WebHttpsClient::WebHttpsClient(ServiceQueue& queue, unsigned timeoutMs)
    : impl_(std::make_shared<Impl>()) {
  impl_->queue = &queue;
  impl_->timeoutMs = timeoutMs;
}

WebHttpsClient::~WebHttpsClient() = default;

void WebHttpsClient::Get(const std::string& url, std::function<void(HttpsReply)> onReply) {
  std::string why;
  const std::optional<HttpsUrl> parsed = ParseHttpsUrl(url, &why);
  if (!parsed) {
    HttpsReply reply;
    reply.error = "not an https address: " + why;
    // A bad address is also answered through the queue, so the caller gets its error the same way
    // as a failed fetch.
    impl_->queue->Post([onReply = std::move(onReply), reply = std::move(reply)]() mutable {
      if (onReply) onReply(std::move(reply));
    });
    return;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = impl_->timeoutMs;
  attr.onsuccess = Succeeded;
  attr.onerror = Failed;
  // Ownership passes to the fetch until Deliver takes it back.
  attr.userData = new Request{impl_, std::move(onReply)};
  emscripten_fetch(&attr, PagePathOf(*parsed).c_str());
}

}  // namespace vornhold::platform
