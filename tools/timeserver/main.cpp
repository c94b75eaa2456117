// vornhold-timeserver: the daily gift's clock. Answers GET /timespan.php over
// HTTPS with the server's date and time of day in UTC, "YYYY-MM-DD/HH:MM:SS",
// and refuses every other path and method. It faces the open internet, so no
// client may hold it up for the others: see TlsServer and ServerLimits.

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <ctime>
#include <iostream>
#include <memory>
#include <thread>

#include "tools/timeserver/TimeServerClock.h"
#include "tools/timeserver/TlsServer.h"

namespace {

// Shared by the request filter, the GET route and the printed address, which must agree.
constexpr const char* kPath = "/timespan.php";

struct Options {
  std::string bind = "127.0.0.1";
  int port = 8443;
  std::string cert;
  std::string key;
  std::string clock;
  double quitAfterSeconds = 0;
  int threads = 4;
  vornhold::tools::ServerLimits limits;
};

// Stops the server on SIGINT or SIGTERM, or once `quitAfterSeconds` have
// passed, so a test's server never outlives its test.
void WatchForStop(std::atomic<bool>& stop, const sigset_t& signals, double quitAfterSeconds,
                  const std::atomic<bool>& finished) {
  const auto start = std::chrono::steady_clock::now();
  const timespec tick{0, 100'000'000};
  while (!finished) {
    if (sigtimedwait(&signals, nullptr, &tick) > 0) break;
    const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - start;
    if (quitAfterSeconds > 0 && ran.count() >= quitAfterSeconds) break;
  }
  stop = true;
}

std::shared_ptr<SSL_CTX> ServerContext(const Options& o) {
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
      SSL_CTX_use_certificate_chain_file(context.get(), o.cert.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context.get(), o.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1)
    return nullptr;
  return context;
}

vornhold::tools::TlsServer::Answer Answer(const vornhold::tools::RequestHead& request,
                                          const vornhold::tools::TimeServerClock& clock) {
  if (request.path != kPath) return {404, "", "not found\n", false};
  if (request.method != "GET") return {405, "Allow: GET\r\n", "method not allowed\n", false};
  return {200, "Cache-Control: no-store\r\n", clock.Answer(), false};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"vornhold-timeserver - the time endpoint of the daily gift"};
  Options o;
  app.add_option("--bind", o.bind, "Address to listen on")->capture_default_str();
  app.add_option("--port", o.port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--cert", o.cert, "Certificate chain (PEM)")->required()->check(CLI::ExistingFile);
  app.add_option("--key", o.key, "Private key of the certificate (PEM)")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--clock", o.clock,
                 "\"YYYY-MM-DD/HH:MM:SS\" answers that moment, standing still; "
                 "+SECONDS or -SECONDS moves the real clock; default the real clock");
  app.add_option("--quit-after", o.quitAfterSeconds, "Stop after this many seconds; 0 never")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--threads", o.threads, "Event loops, one a thread")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  app.add_option("--max-connections", o.limits.maxConnections, "Connections at once")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  app.add_option("--max-per-address", o.limits.maxPerAddress,
                 "Connections at once from one client address")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  app.add_option("--handshake-seconds", o.limits.handshakeSeconds,
                 "Time for a connection's TLS handshake")
      ->check(CLI::Range(0.1, 600.0))
      ->capture_default_str();
  app.add_option("--request-seconds", o.limits.requestSeconds,
                 "Time for a whole request head, from the handshake or the last answer")
      ->check(CLI::Range(0.1, 600.0))
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version end well; every bad option is exit code 2, as the manual says.
    return app.exit(e) == 0 ? 0 : 2;
  }

  const std::optional<vornhold::tools::TimeServerClock> clock =
      vornhold::tools::TimeServerClock::Parse(o.clock);
  if (!clock) {
    std::cerr << "--clock: expected YYYY-MM-DD/HH:MM:SS, +SECONDS or -SECONDS, got \"" << o.clock
              << "\"\n";
    return 2;
  }

  // A client that hangs up mid-answer must not end the server.
  signal(SIGPIPE, SIG_IGN);
  // Blocked before any thread starts, so only the watcher receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const std::shared_ptr<SSL_CTX> context = ServerContext(o);
  if (!context) {
    std::cerr << "Cannot use the certificate " << o.cert << " with the key " << o.key << "\n";
    return 2;
  }
  vornhold::tools::TlsServer server(
      context, o.limits,
      [&clock](const vornhold::tools::RequestHead& request) { return Answer(request, *clock); });
  std::string error;
  const int port = server.Listen(o.bind, o.port, error);
  if (port < 0) {
    std::cerr << "Cannot listen on " << o.bind << ":" << o.port << ": " << error << "\n";
    return 1;
  }
  const bool v6 = o.bind.find(':') != std::string::npos;
  std::cout << "vornhold-timeserver: listening on https://" << (v6 ? "[" : "") << o.bind
            << (v6 ? "]" : "") << ":" << port << kPath << std::endl;

  std::atomic<bool> stop = false;
  std::atomic<bool> finished = false;
  std::thread watcher(WatchForStop, std::ref(stop), std::cref(signals), o.quitAfterSeconds,
                      std::cref(finished));
  const bool served = server.Run(stop, o.threads);
  finished = true;
  watcher.join();
  const auto& counts = server.counts();
  std::cerr << "vornhold-timeserver: answered " << counts.answered.load() << " requests; refused "
            << counts.refusedBusy.load() << " connections over a cap, dropped "
            << counts.timedOut.load() << " at their deadline and " << counts.tooLarge.load()
            << " for an oversized head\n";
  return served ? 0 : 1;
}
