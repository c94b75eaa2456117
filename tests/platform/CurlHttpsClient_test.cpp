/*
 * Fetches pages over TLS from a local server that answers well, badly or not at all, and checks
 * what CurlHttpsClient hands back. BadServer listens on its own thread; the client is given a
 * ServiceQueue tied to the engine, so the tests run frames until the reply reaches its callback.
 * Fetch wraps that cycle: ask, run frames, return the reply. Three certificates made for the
 * fixture decide whether the client accepts the server.
 */
#include "platform/CurlHttpsClient.h"

#include <httplib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/loop/Engine.h"
#include "platform/ServiceQueue.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/platform/TlsTestSupport.h"

namespace {

using vornhold::platform::CurlHttpsClient;
using vornhold::platform::HttpsReply;

// Served by /error as well as /timespan.php, so the 500 case shows that the status decides and
// that even a well-formed body is withheld.
constexpr const char* kTime = "2026-12-23/10:00:00";

// A misbehaving HTTPS server on 127.0.0.1, in the test's own process.
class BadServer {
 public:
  explicit BadServer(const tls_test::Certificate& c) : server_(c.cert.c_str(), c.key.c_str()) {
    server_.Get("/timespan.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kTime, "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1 << 20, '7'), "text/plain");
    });
    // No length given: the bound must hold while the body streams in.
    server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
      // httplib calls this again with offset at the bytes sent so far: 16384 a call, so after 64
      // calls offset is 1,048,576 and done() ends the body.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        const std::string chunk(16384, '7');
        if (offset >= (1u << 20)) {
          sink.done();
        } else {
          sink.write(chunk.data(), chunk.size());
        }
        return true;
      });
    });
    server_.Get("/error", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(kTime, "text/plain");
    });
    server_.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://127.0.0.1:" + std::to_string(port_) + "/timespan.php");
    });
    // Holds the request open until the destructor sets stopping_, or for 20 seconds at most. The
    // predicate also covers a stop that came before the wait began, when the notify alone would be
    // missed.
    server_.Get("/silent", [this](const httplib::Request&, httplib::Response&) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
    });
    // Binding comes before the thread starts, so port_ is set before url() or the /moved handler
    // can read it.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about 5 seconds for the listener, so that a test does not send its request, or
    // end in stop(), before the server runs.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: a handler waiting in /silent is released first, because join() cannot
  // return until the server is done with it, which could otherwise take up to 20 seconds.
  ~BadServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "https://" + host + ":" + std::to_string(port_) + path;
  }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};

class CurlHttpsClientTest : public ::testing::Test {
 protected:
  CurlHttpsClientTest()
      : trusted(tls_test::MakeCertificate(dir.path(), "trusted", "DNS:localhost,IP:127.0.0.1")),
        stranger(tls_test::MakeCertificate(dir.path(), "stranger", "DNS:localhost,IP:127.0.0.1")),
        elsewhere(tls_test::MakeCertificate(dir.path(), "elsewhere", "DNS:time.example.org")) {}

  std::optional<HttpsReply> Fetch(CurlHttpsClient& client, const std::string& url) {
    std::optional<HttpsReply> reply;
    client.Get(url, [&reply](HttpsReply r) { reply = std::move(r); });
    EXPECT_FALSE(reply) << "answered inside the call";
    EXPECT_TRUE(tls_test::RunUntil(engine, [&] { return reply.has_value(); })) << url;
    return reply;
  }
  CurlHttpsClient::Options Trusting(const tls_test::Certificate& c) {
    CurlHttpsClient::Options o;
    o.caFile = c.cert.string();
    return o;
  }

  // Declaration order counts: the certificates are written into dir and queue is built on engine,
  // so each must come after what it uses.
  store_test::TempDir dir;
  tls_test::Certificate trusted, stranger, elsewhere;
  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};
};

// The certificate file is read once when the client is made: a FIFO in its place would block
// the main thread inside the TLS library for good, so anything but a regular file fails every
// request at once, and a file swapped for a FIFO later is never opened again.
TEST_F(CurlHttpsClientTest, TheCertificateFileIsReadOnceAndOnlyIfItIsARegularFile) {
  BadServer server(trusted);
  const auto fifo = dir.path() / "fifo.pem";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& ca : {fifo.string(), std::string("/dev/zero"), dir.path().string(),
                                (dir.path() / "none.pem").string()}) {
    SCOPED_TRACE(ca);
    CurlHttpsClient client(queue, {.caFile = ca});
    const auto reply = Fetch(client, server.url("/timespan.php"));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_NE(reply->error.find("the certificate file"), std::string::npos) << reply->error;
  }
  const auto swapped = dir.path() / "swapped.pem";
  std::filesystem::copy_file(trusted.cert, swapped);
  // The client is made while the path is still a regular file, and the FIFO takes its place before
  // the request. Success therefore means that the certificates read at construction are the ones
  // used.
  CurlHttpsClient client(queue, {.caFile = swapped.string()});
  std::filesystem::remove(swapped);
  ASSERT_EQ(::mkfifo(swapped.c_str(), 0644), 0);
  const auto reply = Fetch(client, server.url("/timespan.php"));
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->body, kTime);
}

TEST_F(CurlHttpsClientTest, FetchesTheBodyFromATrustedServer) {
  BadServer server(trusted);
  CurlHttpsClient client(queue, Trusting(trusted));
  const long long asked = engine.time().frameCount;
  const auto reply = Fetch(client, server.url("/timespan.php"));
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, kTime);
  // More than asked + 1 means at least two frames passed between the request and the reply.
  EXPECT_GT(engine.time().frameCount, asked + 1);
  EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(CurlHttpsClientTest, EveryUnusableAnswerIsAFailureWithoutABody) {
  BadServer server(trusted);
  BadServer impostor(stranger);
  BadServer misnamed(elsewhere);
  // One request that must fail. A null trust leaves the client's default options, and an empty
  // reason accepts any error text, since finding an empty string gives position 0.
  struct Case {
    const char* what;
    std::string url;
    const tls_test::Certificate* trust;
    const char* reason;  // part of the error text
  };
  const Case cases[] = {
      {"a megabyte with its length", server.url("/big"), &trusted, "longer than 4096 bytes"},
      {"a megabyte streamed", server.url("/stream"), &trusted, "longer than 4096 bytes"},
      {"a server error", server.url("/error"), &trusted, "status 500"},
      {"a redirect, not followed", server.url("/moved"), &trusted, "status 302"},
      {"a certificate nobody vouches for", impostor.url("/timespan.php"), &trusted, ""},
      {"the system's certificates only", server.url("/timespan.php"), nullptr, ""},
      {"a certificate for another host", misnamed.url("/timespan.php"), &elsewhere, ""},
      {"plain http", "http://127.0.0.1:1/timespan.php", &trusted, "refused address"},
      {"a user part", "https://x@127.0.0.1:1/timespan.php", &trusted, "refused address"},
      {"nobody listening", "https://127.0.0.1:1/timespan.php", &trusted, ""},
  };
  for (const Case& c : cases) {
    CurlHttpsClient client(queue, c.trust ? Trusting(*c.trust) : CurlHttpsClient::Options{});
    const auto reply = Fetch(client, c.url);
    ASSERT_TRUE(reply) << c.what;
    EXPECT_FALSE(reply->ok) << c.what;
    EXPECT_TRUE(reply->body.empty()) << c.what;
    EXPECT_NE(reply->error.find(c.reason), std::string::npos) << c.what << ": " << reply->error;
  }
}

// A server that takes the request and never answers: frames keep coming
// while it is out, and the time-out ends it.
TEST_F(CurlHttpsClientTest, ASilentServerHoldsUpNoFrameAndTimesOut) {
  BadServer server(trusted);
  CurlHttpsClient::Options options = Trusting(trusted);
  options.totalTimeoutMs = 1500;
  CurlHttpsClient client(queue, options);
  std::optional<HttpsReply> reply;
  client.Get(server.url("/silent"), [&reply](HttpsReply r) { reply = std::move(r); });
  int framesWhileOut = 0;
  ASSERT_TRUE(tls_test::RunUntil(engine, [&] {
    if (!reply) ++framesWhileOut;
    return reply.has_value();
  }));
  EXPECT_FALSE(reply->ok);
  // The first letter is left off so that both "Timed out" and "timed out" match.
  EXPECT_NE(reply->error.find("imed out"), std::string::npos) << reply->error;
  // At a millisecond's pause a frame, 1.5 s of waiting is hundreds of frames.
  EXPECT_GT(framesWhileOut, 100);
}

TEST_F(CurlHttpsClientTest, AClientGoneBeforeTheAnswerCallsNobody) {
  BadServer server(trusted);
  bool called = false;
  {
    // The inner scope destroys the client with its request still open. Frames run on afterwards,
    // so an answer left in the queue would have its chance to call back.
    CurlHttpsClient client(queue, Trusting(trusted));
    client.Get(server.url("/silent"), [&called](HttpsReply) { called = true; });
    engine.RunTicks(3);
  }
  engine.RunTicks(3);
  EXPECT_FALSE(called);
}

}  // namespace
