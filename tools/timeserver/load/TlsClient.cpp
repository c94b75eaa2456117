#include "tools/timeserver/load/TlsClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vornhold::tools::load {

namespace {

int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

}  // namespace

std::shared_ptr<SSL_CTX> ClientContext() {
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
  return std::shared_ptr<SSL_CTX>(context, SSL_CTX_free);
}

std::string TimeRequest(const std::string& host, bool close) {
  return "GET /timespan.php HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: vornhold-load\r\n" +
         (close ? "Connection: close\r\n" : "") + "\r\n";
}

bool TlsClient::ConnectTcp(const std::string& source, const std::string& host, int port) {
  Close();
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return false;
  const int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  if (::inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
      ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
    Close();
    return false;
  }
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (::inet_pton(AF_INET, host.c_str(), &to.sin_addr) != 1 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    Close();
    return false;
  }
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool TlsClient::Connect(const std::string& source, const std::string& host, int port,
                        Clock::time_point deadline) {
  if (!ConnectTcp(source, host, port)) return false;
  ssl_ = SSL_new(context_);
  SSL_set_fd(ssl_, fd_);
  for (;;) {
    const int result = SSL_connect(ssl_);
    if (result == 1) return true;
    if (!Wait(SSL_get_error(ssl_, result), deadline)) {
      Close();
      return false;
    }
  }
}

bool TlsClient::Wait(int sslError, Clock::time_point deadline) const {
  pollfd p{fd_, 0, 0};
  if (sslError == SSL_ERROR_WANT_READ) {
    p.events = POLLIN;
  } else if (sslError == SSL_ERROR_WANT_WRITE) {
    p.events = POLLOUT;
  } else {
    return false;
  }
  const int left = MillisecondsLeft(deadline);
  return left > 0 && ::poll(&p, 1, left) > 0;
}

bool TlsClient::Send(std::string_view data, Clock::time_point deadline) {
  if (!ssl_) return false;
  while (!data.empty()) {
    const int written = SSL_write(ssl_, data.data(), static_cast<int>(data.size()));
    if (written > 0) {
      data.remove_prefix(static_cast<size_t>(written));
    } else if (!Wait(SSL_get_error(ssl_, written), deadline)) {
      return false;
    }
  }
  return true;
}

bool TlsClient::Receive(std::string& into, Clock::time_point deadline) {
  if (!ssl_) return false;
  char buffer[16384];
  for (;;) {
    const int got = SSL_read(ssl_, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<size_t>(got));
      return true;
    }
    if (!Wait(SSL_get_error(ssl_, got), deadline)) return false;
  }
}

int TlsClient::ReadAnswer(std::string& pending, Clock::time_point deadline) {
  for (;;) {
    const size_t end = pending.find("\r\n\r\n");
    if (end != std::string::npos) {
      size_t length = 0;
      const size_t at = pending.find("Content-Length: ");
      if (at != std::string::npos && at < end) length = std::stoul(pending.substr(at + 16));
      if (pending.size() >= end + 4 + length) {
        const int status =
            pending.compare(0, 9, "HTTP/1.1 ") == 0 ? std::stoi(pending.substr(9)) : 0;
        const size_t closing = pending.find("Connection: close\r\n");
        closing_ = closing != std::string::npos && closing < end;
        pending.erase(0, end + 4 + length);
        return status;
      }
    }
    if (!Receive(pending, deadline)) return 0;
  }
}

bool TlsClient::PeerClosed() {
  if (ssl_) {
    char data[256];
    const int got = SSL_read(ssl_, data, sizeof data);
    if (got > 0) return false;
    const int error = SSL_get_error(ssl_, got);
    return error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
  }
  char probe;
  const ssize_t got = ::recv(fd_, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

void TlsClient::Close() {
  if (ssl_) {
    SSL_free(ssl_);
    ssl_ = nullptr;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace vornhold::tools::load
