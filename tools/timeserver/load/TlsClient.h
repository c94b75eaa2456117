#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace vornhold::tools::load {

using Clock = std::chrono::steady_clock;

// One TLS connection to the server under test, made from a chosen loopback source address so
// that clients can stand for different players. Every call gives up at its deadline: a load
// tool must not hang on the server it measures.
class TlsClient {
 public:
  explicit TlsClient(SSL_CTX* context) : context_(context) {}
  TlsClient(const TlsClient&) = delete;
  TlsClient& operator=(const TlsClient&) = delete;
  ~TlsClient() { Close(); }

  // TCP only, no handshake (a client that then says nothing).
  bool ConnectTcp(const std::string& source, const std::string& host, int port);
  // TCP and the TLS handshake.
  bool Connect(const std::string& source, const std::string& host, int port,
               Clock::time_point deadline);
  bool Send(std::string_view data, Clock::time_point deadline);
  // Reads what has come, waiting until some arrives or the deadline passes; false when the
  // connection ended (or failed) with nothing read.
  bool Receive(std::string& into, Clock::time_point deadline);
  // Reads one whole answer (head and a Content-Length body); its status, or 0.
  int ReadAnswer(std::string& pending, Clock::time_point deadline);
  // The last answer said the server closes the connection after it.
  bool closing() const { return closing_; }
  // Whether the server has closed a connection this side has not (never waits; over TLS, what
  // has come meanwhile is read and dropped).
  bool PeerClosed();
  void Close();
  bool open() const { return fd_ >= 0; }

 private:
  // Waits until the socket is ready for what OpenSSL asked; false at the deadline.
  bool Wait(int sslError, Clock::time_point deadline) const;

  SSL_CTX* context_;
  int fd_ = -1;
  SSL* ssl_ = nullptr;
  bool closing_ = false;
};

// A client context that trusts any certificate: the tool measures load, not trust.
std::shared_ptr<SSL_CTX> ClientContext();

// "GET /timespan.php HTTP/1.1" with a Host header; `close` asks the server to close after it.
std::string TimeRequest(const std::string& host, bool close);

}  // namespace vornhold::tools::load
