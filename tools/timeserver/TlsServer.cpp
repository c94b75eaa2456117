/*
 * Serves short HTTP answers over TLS from several epoll loops that share one listening socket.
 * Listen must succeed before Run, which gives each loop a thread of its own. An accepted
 * connection stays with the loop that took it, so its state needs no lock; the loops share just
 * the admission counts, under the mutex, and the atomic counters. Within a loop a connection goes
 * from handshake to reading to writing and back to reading, until an error, a deadline or a
 * closing answer ends it.
 */
#include "tools/timeserver/TlsServer.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

namespace vornhold::tools {

namespace {

using Clock = std::chrono::steady_clock;

// Takes fractions too: 0.25 becomes 250 milliseconds in the clock's own ticks.
Clock::duration Seconds(double s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Error";
  }
}

// The text is the key of the per-address count. The port is left out, so all connections from one
// address share one entry.
std::string AddressOf(const sockaddr_storage& peer) {
  char text[INET6_ADDRSTRLEN] = {};
  if (peer.ss_family == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
  } else if (peer.ss_family == AF_INET6) {
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text,
                sizeof text);
  }
  return text;
}

}  // namespace

namespace {

// Owns its socket and TLS object. SSL_set_fd does not hand the descriptor over to OpenSSL, so the
// destructor closes it itself, after freeing the TLS object.
struct Connection {
  enum class State { Handshake, Reading, Writing };
  int fd = -1;
  SSL* ssl = nullptr;
  std::string address;
  State state = State::Handshake;
  // Set when a phase begins and not moved by partial progress, so trickling bytes wins a client no
  // extra time.
  Clock::time_point deadline;
  std::string in;
  std::string out;
  int requests = 0;
  bool closeAfterWrite = false;
  // The events epoll now watches for, kept so that Watch can skip a system call that would change
  // nothing.
  uint32_t events = 0;
  ~Connection() {
    if (ssl) SSL_free(ssl);
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// One event loop and the connections it accepted.
class TlsServer::Loop {
 public:
  explicit Loop(TlsServer& server) : server_(server), limits_(server.limits_) {}
  // Connections still open when the loop ends were admitted too, so their places are given back
  // before they are destroyed.
  ~Loop() {
    for (auto& [fd, c] : connections_) server_.Release(c->address);
    connections_.clear();
    if (epoll_ >= 0) ::close(epoll_);
  }
  bool Run(const std::atomic<bool>& stop);

 private:
  using Time = Clock::time_point;

  void Accept(Time now);
  void Drive(Connection& c, Time now);
  void ReadAndAnswer(Connection& c, Time now);
  void Flush(Connection& c, Time now);
  void Respond(Connection& c, const Answer& answer);
  void Watch(Connection& c, int sslError);
  void Close(int fd);
  void GiveBackMemory(Time now);
  void WatchListening(bool on);

  TlsServer& server_;
  const ServerLimits& limits_;
  int epoll_ = -1;
  // Keyed by descriptor, which is what epoll hands back. The pointer keeps a Connection in place
  // while others come and go.
  std::map<int, std::unique_ptr<Connection>> connections_;
  size_t closedSinceTrim_ = 0;
  Time lastTrim_{};
  // The zero time means accepting is not paused.
  Time acceptPausedUntil_{};
};

TlsServer::TlsServer(std::shared_ptr<SSL_CTX> context, ServerLimits limits, Handler handler)
    : context_(std::move(context)), limits_(limits), handler_(std::move(handler)) {
  // Idle connections (a slow client's) keep no read or write buffers.
  SSL_CTX_set_mode(context_.get(), SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE |
                                       SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

TlsServer::~TlsServer() {
  if (listen_ >= 0) ::close(listen_);
}

// The address must be numeric, so no name lookup can block here. Only the first result is tried.
int TlsServer::Listen(const std::string& address, int port, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int e = ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    error = address + " is not an IP address (" + ::gai_strerror(e) + ")";
    return -1;
  }
  // Non-blocking because a loop accepts until nothing is waiting, and another loop may have taken
  // the connection it was woken for; a blocking accept would stall all its clients.
  listen_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int one = 1;
  const bool bound =
      listen_ >= 0 && ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == 0 &&
      ::bind(listen_, found->ai_addr, found->ai_addrlen) == 0 && ::listen(listen_, 512) == 0;
  ::freeaddrinfo(found);
  if (!bound) {
    error = std::strerror(errno);
    return -1;
  }
  sockaddr_storage local{};
  socklen_t length = sizeof local;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&local), &length);
  // Read back from the socket, since for port 0 the system chose the number.
  return local.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(local).sin6_port)
                                     : ntohs(reinterpret_cast<sockaddr_in&>(local).sin_port);
}

// The calling thread runs a loop as well: with `loops` 4, three threads are started, and with 1 or
// less none. If one loop fails, the others go on serving until `stop`, and the result is false
// after all have been joined.
bool TlsServer::Run(const std::atomic<bool>& stop, int loops) {
  if (listen_ < 0) return false;
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int i = 1; i < loops; ++i)
    threads.emplace_back([&] {
      if (!Loop(*this).Run(stop)) failed = true;
    });
  if (!Loop(*this).Run(stop)) failed = true;
  for (std::thread& t : threads) t.join();
  return !failed;
}

// Checks and counts under one lock, so two loops cannot both take the last place. With a cap of
// 16, an address holding 16 is refused its 17th. Each true must be matched by exactly one Release.
bool TlsServer::Admit(const std::string& address) {
  const std::lock_guard<std::mutex> guard(mutex_);
  const auto found = perAddress_.find(address);
  const int fromThere = found == perAddress_.end() ? 0 : found->second;
  if (connections_ >= limits_.maxConnections || fromThere >= limits_.maxPerAddress) return false;
  ++perAddress_[address];
  ++connections_;
  return true;
}

void TlsServer::Release(const std::string& address) {
  const std::lock_guard<std::mutex> guard(mutex_);
  const auto found = perAddress_.find(address);
  // An address with no connections left loses its entry, so the map does not grow with every
  // client ever seen.
  if (found != perAddress_.end() && --found->second <= 0) perAddress_.erase(found);
  --connections_;
}

// An exclusive watch cannot be altered with EPOLL_CTL_MOD, so a pause removes it and a resumption
// adds it anew.
void TlsServer::Loop::WatchListening(bool on) {
  // Exclusive: a new connection wakes one loop, not every one.
  epoll_event listening{EPOLLIN | EPOLLEXCLUSIVE, {.fd = server_.listen_}};
  ::epoll_ctl(epoll_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, server_.listen_, &listening);
}

bool TlsServer::Loop::Run(const std::atomic<bool>& stop) {
  epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epoll_ < 0) return false;
  WatchListening(true);
  std::vector<epoll_event> ready(256);
  while (!stop) {
    // A tenth of a second at most between looks at the deadlines and at `stop`.
    const int n = ::epoll_wait(epoll_, ready.data(), static_cast<int>(ready.size()), 100);
    // After a signal `n` is -1: no event is handled, but the deadlines below are still checked.
    if (n < 0 && errno != EINTR) return false;
    const Time now = Clock::now();
    for (int i = 0; i < n; ++i) {
      const int fd = ready[static_cast<size_t>(i)].data.fd;
      if (fd == server_.listen_) {
        Accept(now);
        continue;
      }
      const auto it = connections_.find(fd);
      if (it == connections_.end()) continue;
      if (ready[static_cast<size_t>(i)].events & (EPOLLERR | EPOLLHUP)) {
        Close(fd);
        continue;
      }
      Drive(*it->second, now);
    }
    // The pause is cleared and the watch restored before Accept runs, because Accept may run out
    // of descriptors again and must be able to set a new pause.
    if (acceptPausedUntil_ != Time{} && now >= acceptPausedUntil_) {
      acceptPausedUntil_ = Time{};
      WatchListening(true);
      Accept(now);
    }
    // Collected first, because Close erases from the map being walked.
    std::vector<int> late;
    for (const auto& [fd, c] : connections_)
      if (now >= c->deadline) late.push_back(fd);
    server_.counts_.timedOut += static_cast<long>(late.size());
    for (int fd : late) Close(fd);
    GiveBackMemory(now);
  }
  return true;
}

void TlsServer::Loop::Accept(Time now) {
  // A few at a time, so one loop does not take a whole crowd while the others idle.
  for (int taken = 0; taken < 16; ++taken) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int fd = ::accept4(server_.listen_, reinterpret_cast<sockaddr*>(&peer), &length,
                             SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Usually this just means that nothing is waiting any more.
    if (fd < 0) {
      // Out of descriptors: the backlog waits a moment rather than spinning the loop.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        acceptPausedUntil_ = now + std::chrono::milliseconds(100);
        WatchListening(false);
      }
      return;
    }
    const std::string address = AddressOf(peer);
    // Refused before any TLS object is made, so a refusal costs little.
    if (!server_.Admit(address)) {
      ++server_.counts_.refusedBusy;
      ::close(fd);
      continue;
    }
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    c->address = address;
    c->deadline = now + Seconds(limits_.handshakeSeconds);
    c->ssl = SSL_new(server_.context_.get());
    // In the map before the TLS setup is checked, so that on failure Close can undo the admission
    // along with the rest.
    Connection& added = *connections_.emplace(fd, std::move(c)).first->second;
    if (!added.ssl || SSL_set_fd(added.ssl, fd) != 1) {
      Close(fd);
      continue;
    }
    SSL_set_accept_state(added.ssl);
    epoll_event watch{EPOLLIN, {.fd = fd}};
    added.events = EPOLLIN;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &watch);
    // The client's first bytes may be here already. This call can destroy `added`, which must not
    // be used after it.
    Drive(added, now);
  }
}

// Watches one direction at a time, the one OpenSSL asked for, which can be writing even during a
// read. Watching for writability without need would wake the loop constantly, as a socket can
// nearly always be written.
void TlsServer::Loop::Watch(Connection& c, int sslError) {
  const uint32_t events = sslError == SSL_ERROR_WANT_WRITE ? EPOLLOUT : EPOLLIN;
  if (events == c.events) return;
  c.events = events;
  epoll_event watch{events, {.fd = c.fd}};
  ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &watch);
}

// Carries a connection as far as it can go without waiting. Once the handshake is done it reads at
// once, because OpenSSL may already hold request bytes that epoll would not report.
void TlsServer::Loop::Drive(Connection& c, Time now) {
  // Copied because the calls below may destroy `c`; the map is asked about `fd` before `c` is
  // touched again.
  const int fd = c.fd;
  if (c.state == Connection::State::Handshake) {
    const int result = SSL_do_handshake(c.ssl);
    if (result != 1) {
      const int error = SSL_get_error(c.ssl, result);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return Close(fd);
      return Watch(c, error);
    }
    c.state = Connection::State::Reading;
    c.deadline = now + Seconds(limits_.requestSeconds);
  }
  if (c.state == Connection::State::Reading) ReadAndAnswer(c, now);
  // Closed by the reading, or answered and flushed.
  if (connections_.count(fd) && c.state == Connection::State::Writing) Flush(c, now);
}

// Alternates between answering the whole requests in `in` and reading more, until there is an
// answer to send, the socket has nothing more, or the connection ends. A head still incomplete
// stays in `in` for the next call.
void TlsServer::Loop::ReadAndAnswer(Connection& c, Time now) {
  const int fd = c.fd;
  char buffer[16384];
  for (;;) {
    // What is buffered is answered first: requests sent together are taken in order.
    while (c.state == Connection::State::Reading && !c.in.empty()) {
      RequestHead head;
      size_t used = 0;
      const HeadStatus status = ParseHead(c.in, limits_.head, head, used);
      if (status == HeadStatus::Incomplete) break;
      if (status == HeadStatus::TooLarge || status == HeadStatus::Bad) {
        if (status == HeadStatus::TooLarge) ++server_.counts_.tooLarge;
        // Where the next request would start is unknown after a faulty head, so the rest is
        // dropped and the answer closes the connection.
        c.in.clear();
        c.in.shrink_to_fit();
        Respond(c, {status == HeadStatus::TooLarge ? 431 : 400, "", "", true});
        break;
      }
      // `head` holds copies of its strings, so the request's bytes can go before the handler runs.
      c.in.erase(0, used);
      Answer answer = server_.handler_(head);
      // A body too large is not read, so nothing after it could be told apart from a request.
      answer.close = answer.close || head.close || head.bodyTooLarge ||
                     c.requests + 1 >= limits_.maxRequestsPerConnection;
      // Raised after the test above: with a limit of 100, the 100th request sees 99 + 1 and its
      // answer closes the connection.
      ++c.requests;
      ++server_.counts_.answered;
      Respond(c, answer);
    }
    // Answers go out before more is read: a client that sends and never reads holds only
    // what it has been answered so far.
    if (c.state != Connection::State::Reading || !c.out.empty()) {
      c.state = Connection::State::Writing;
      c.deadline = now + Seconds(limits_.writeSeconds);
      return;
    }
    const int got = SSL_read(c.ssl, buffer, sizeof buffer);
    if (got <= 0) {
      // A client's orderly close also comes through here, as an error that is neither of the two
      // wants.
      const int error = SSL_get_error(c.ssl, got);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return Close(fd);
      return Watch(c, error);
    }
    c.in.append(buffer, static_cast<size_t>(got));
  }
}

// Only appends to `out`, so answers to pipelined requests queue up in order and Flush sends them
// together. `headers` must be empty or end in CRLF, since Content-Type follows directly.
void TlsServer::Loop::Respond(Connection& c, const Answer& answer) {
  c.out += "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n" +
           answer.headers +
           "Content-Type: text/plain\r\nContent-Length: " + std::to_string(answer.body.size()) +
           (answer.close ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n") + answer.body;
  if (answer.close) {
    c.closeAfterWrite = true;
    // Leaving Reading also ends the answering loop in ReadAndAnswer, so requests queued behind a
    // closing one get no answer.
    c.state = Connection::State::Writing;
  }
}

// Sends `out` piece by piece, as partial writes are enabled. When the socket is full, `out` stays
// unchanged, so the next call offers the same bytes again, as OpenSSL requires of a retried write.
void TlsServer::Loop::Flush(Connection& c, Time now) {
  const int fd = c.fd;
  while (!c.out.empty()) {
    const int written = SSL_write(c.ssl, c.out.data(), static_cast<int>(c.out.size()));
    if (written <= 0) {
      const int error = SSL_get_error(c.ssl, written);
      if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return Close(fd);
      return Watch(c, error);
    }
    c.out.erase(0, static_cast<size_t>(written));
  }
  if (c.closeAfterWrite) {
    // Called once, to send the closing notice without waiting for the client's own.
    SSL_shutdown(c.ssl);
    return Close(fd);
  }
  c.state = Connection::State::Reading;
  // A fresh allowance for the next request, which also limits how long an idle connection is kept.
  c.deadline = now + Seconds(limits_.requestSeconds);
  Watch(c, SSL_ERROR_WANT_READ);
}

// Undoes Accept: gives the place back, stops the watch while the descriptor is still open, then
// destroys the connection. Any reference to it is dead afterwards, so callers return at once. An
// unknown descriptor is ignored.
void TlsServer::Loop::Close(int fd) {
  const auto it = connections_.find(fd);
  if (it == connections_.end()) return;
  server_.Release(it->second->address);
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  connections_.erase(it);
  ++closedSinceTrim_;
}

// Freed connections leave their pages with the allocator; after a wave of them (a flood, a
// crowd of slow clients) they go back to the system, at most once a second.
void TlsServer::Loop::GiveBackMemory(Time now) {
  // Run calls this on every pass, so a trim held back here is made up later. Count and time belong
  // to this loop while the trim covers the whole process, so four loops may trim four times in a
  // second.
  if (closedSinceTrim_ == 0 || now - lastTrim_ < std::chrono::seconds(1)) return;
  ::malloc_trim(0);
  closedSinceTrim_ = 0;
  lastTrim_ = now;
}

}  // namespace vornhold::tools
