#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/timeserver/HttpHead.h"

namespace vornhold::tools {

// What one client may take of the server. Every figure is far above what the game needs (one
// small GET, answered in a few milliseconds) and low enough that no client, slow or flooding,
// can hold the server up for the others or keep its memory.
struct ServerLimits {
  int maxConnections = 1000;
  // Connections from one address at once; a player needs one.
  int maxPerAddress = 16;
  // From the connection's start to a finished TLS handshake.
  double handshakeSeconds = 3;
  // From the handshake, or the last answer, to a whole request head: a head dripped in a byte at
  // a time is cut here, however often each byte comes.
  double requestSeconds = 5;
  // For an answer to be taken by the client.
  double writeSeconds = 5;
  int maxRequestsPerConnection = 100;
  HeadLimits head;
};

// An HTTPS/1.1 server whose every socket is non-blocking, so a client that is slow or silent
// holds nothing but its own connection: a few event loops (epoll), one a thread, take turns
// accepting, and each drives its connections through the handshake, the request heads and their
// answers, and drops them at their deadlines. Requests sent together (pipelined) are answered in
// order.
class TlsServer {
 public:
  // The answer to a request head: its status line's code, extra header lines and body.
  struct Answer {
    int status = 200;
    std::string headers;  // "Name: value\r\n" lines
    std::string body;
    bool close = false;
  };
  // Called from every loop's thread at once.
  using Handler = std::function<Answer(const RequestHead&)>;

  TlsServer(std::shared_ptr<SSL_CTX> context, ServerLimits limits, Handler handler);
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  // Binds `address` (IPv4 or IPv6) at `port`, 0 picking a free one; the port taken, or -1 with
  // `error` set.
  int Listen(const std::string& address, int port, std::string& error);
  // Serves with `loops` event loops until `stop` is set; false if a loop could not run.
  bool Run(const std::atomic<bool>& stop, int loops);

  struct Counts {
    std::atomic<long> answered{0};
    std::atomic<long> refusedBusy{0};  // over the connection or per-address cap
    std::atomic<long> timedOut{0};
    std::atomic<long> tooLarge{0};
  };
  const Counts& counts() const { return counts_; }

 private:
  class Loop;
  friend class Loop;

  // A connection from `address` may be taken: the caps have room, and it is counted.
  bool Admit(const std::string& address);
  void Release(const std::string& address);

  std::shared_ptr<SSL_CTX> context_;
  ServerLimits limits_;
  Handler handler_;
  int listen_ = -1;
  std::mutex mutex_;  // guards the two below
  std::map<std::string, int> perAddress_;
  int connections_ = 0;
  Counts counts_;
};

}  // namespace vornhold::tools
