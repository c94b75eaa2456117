/*
 * Runs HTTPS GETs on one libcurl multi handle, stepped from the service queue instead of a thread
 * of its own. Get vets the address, Start sets up a handle and adds it, Poll moves the transfers
 * on and is posted again while there are some, and Finish turns a completed one into a reply.
 * Successes and failures alike leave through Deliver, which posts the handler instead of calling
 * it. The state has no lock, so it must be used from the queue's thread.
 */
#include "platform/CurlHttpsClient.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <vector>

#include "engine/store/FileIo.h"
#include "platform/HttpsUrl.h"
#include "platform/ServiceQueue.h"

namespace vornhold::platform {

namespace {

// Kept on the heap behind a unique_ptr because the curl handle holds raw pointers to it and to its
// error buffer; its address must not change while the list grows.
struct Transfer {
  CURL* easy = nullptr;
  std::string body;
  size_t limit = 0;
  bool tooLong = false;
  std::function<void(HttpsReply)> onReply;
  char error[CURL_ERROR_SIZE] = {};
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before the append, so the body never exceeds the limit: with a limit of 100 and 90
  // held, 10 more bytes fit and 11 end the transfer.
  if (transfer->body.size() + bytes > transfer->limit) {
    transfer->tooLong = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

}  // namespace

struct CurlHttpsClient::Impl : std::enable_shared_from_this<Impl> {
  ServiceQueue* queue = nullptr;
  Options options;
  // Why the certificates to trust could not be had; every request fails with it.
  std::string caProblem;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  bool pollPosted = false;

  // Transfers still in flight are dropped without calling their handlers. Each handle leaves the
  // multi handle before it is cleaned up, as libcurl requires, and the multi handle goes last.
  ~Impl() {
    for (auto& t : transfers) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
    }
    if (multi) curl_multi_cleanup(multi);
  }

  void Deliver(std::function<void(HttpsReply)> onReply, HttpsReply reply) {
    if (!reply.ok) spdlog::debug("HTTPS request failed: {}", reply.error);
    queue->Post([onReply = std::move(onReply), reply = std::move(reply)]() mutable {
      if (onReply) onReply(std::move(reply));
    });
  }

  // At most one poll is posted at a time. The flag is cleared before Poll runs, or Poll could not
  // post the next step. The weak pointer lets a poll that outlives the client do nothing.
  void SchedulePoll() {
    if (pollPosted) return;
    pollPosted = true;
    queue->Post([weak = weak_from_this()] {
      if (auto self = weak.lock()) {
        self->pollPosted = false;
        self->Poll();
      }
    });
  }

  void Start(const std::string& url, std::function<void(HttpsReply)> onReply) {
    auto transfer = std::make_unique<Transfer>();
    transfer->limit = options.maxReplyBytes;
    transfer->onReply = std::move(onReply);
    CURL* easy = curl_easy_init();
    if (!easy) {
      Deliver(std::move(transfer->onReply), {false, 0, {}, "the network library failed to start"});
      return;
    }
    if (!caProblem.empty()) {
      curl_easy_cleanup(easy);
      Deliver(std::move(transfer->onReply), {false, 0, {}, caProblem});
      return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caPem.empty()) {
      // libcurl copies the certificates, so the blob need not outlive this block.
      curl_blob blob{options.caPem.data(), options.caPem.size(), CURL_BLOB_COPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    // Reading the system's certificates takes a while; they are read once a day at most.
    curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 86400L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Turns away a reply whose announced length is over the limit; Collect catches one that
    // announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      Deliver(std::move(transfer->onReply), {false, 0, {}, "the network library refused it"});
      return;
    }
    transfers.push_back(std::move(transfer));
    SchedulePoll();
  }

  void Poll() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The handle and result are passed by value, since the message is no longer valid once
      // Finish removes the handle.
      Finish(message->easy_handle, message->data.result);
    }
    if (!transfers.empty()) SchedulePoll();
  }

  void Finish(CURL* easy, CURLcode result) {
    Transfer* found = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&found));
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [found](const auto& t) { return t.get() == found; });
    if (it == transfers.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers.erase(it);
    HttpsReply reply;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Tested ahead of the general failure: stopping in Collect gives only a write error, which
    // would hide the real cause.
    if (transfer->tooLong || result == CURLE_FILESIZE_EXCEEDED) {
      reply.error = "the reply is longer than " + std::to_string(options.maxReplyBytes) + " bytes";
    } else if (result != CURLE_OK) {
      reply.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
    } else if (reply.status != 200) {
      // Redirects end here too: they are not followed, so a 301 is reported as a failure.
      reply.error = "the server answered with status " + std::to_string(reply.status);
    } else {
      reply.ok = true;
      reply.body = std::move(transfer->body);
    }
    // The handle is cleaned up while `transfer` is alive, since it still points at its buffers.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    Deliver(std::move(transfer->onReply), std::move(reply));
  }
};

CurlHttpsClient::CurlHttpsClient(ServiceQueue& queue, Options options)
    : impl_(std::make_shared<Impl>()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->queue = &queue;
  impl_->options = std::move(options);
  Options& o = impl_->options;
  // Certificates handed over in caPem win; otherwise the file is read into caPem, where Start
  // looks for them.
  if (o.caPem.empty() && !o.caFile.empty()) {
    std::string error;
    switch (engine::ReadWholeFile(o.caFile, o.caPem, error, kMaxCertificateBytes)) {
      case engine::ReadOutcome::Read:
        break;
      case engine::ReadOutcome::Missing:
        impl_->caProblem = "the certificate file " + o.caFile + " does not exist";
        break;
      default:
        impl_->caProblem = "the certificate file cannot be used: " + error;
        break;
    }
    if (!impl_->caProblem.empty()) spdlog::error("HTTPS: {}", impl_->caProblem);
  }
  impl_->multi = curl_multi_init();
}

CurlHttpsClient::~CurlHttpsClient() = default;

void CurlHttpsClient::Get(const std::string& url, std::function<void(HttpsReply)> onReply) {
  std::string why;
  const std::optional<HttpsUrl> parsed = ParseHttpsUrl(url, &why);
  if (!parsed) {
    impl_->Deliver(std::move(onReply), {false, 0, {}, "refused address \"" + url + "\": " + why});
    return;
  }
  if (!impl_->multi) {
    impl_->Deliver(std::move(onReply), {false, 0, {}, "the network library failed to start"});
    return;
  }
  // The address sent is rebuilt from the parsed parts, so libcurl gets what the check accepted.
  impl_->Start(parsed->ToString(), std::move(onReply));
}

size_t CurlHttpsClient::inFlight() const {
  return impl_->transfers.size();
}

}  // namespace vornhold::platform
