// vornhold-timeserver: the daily gift's clock. Answers GET /timespan.php over
// HTTPS with the server's date and time of day in UTC, "YYYY-MM-DD/HH:MM:SS",
// and refuses every other path and method.

#include <httplib.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <ctime>
#include <iostream>
#include <thread>

#include "tools/timeserver/TimeServerClock.h"

namespace {

// Shared by the request filter, the GET route and the printed address, which must agree.
constexpr const char* kPath = "/timespan.php";

// The defaults listen on the loopback address only. The certificate and key have none, so the
// command line must give both.
struct Options {
  std::string bind = "127.0.0.1";
  int port = 8443;
  std::string cert;
  std::string key;
  std::string clock;
  double quitAfterSeconds = 0;
};

// Stops the server on SIGINT or SIGTERM, or once `quitAfterSeconds` have
// passed, so a test's server never outlives its test.
void WatchForStop(httplib::Server& server, const sigset_t& signals, double quitAfterSeconds,
                  const std::atomic<bool>& finished) {
  // A steady clock keeps the time limit right even if the system time is changed during the run.
  const auto start = std::chrono::steady_clock::now();
  // The wait ends every 100 ms, so the loop can look at `finished` and the time limit even when no
  // signal comes.
  const timespec tick{0, 100'000'000};
  while (!finished) {
    // A positive result is the number of a received signal; a timeout gives -1 and the loop goes
    // on.
    if (sigtimedwait(&signals, nullptr, &tick) > 0) break;
    const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - start;
    if (quitAfterSeconds > 0 && ran.count() >= quitAfterSeconds) break;
  }
  // This makes listen_after_bind return in main.
  server.stop();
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
  CLI11_PARSE(app, argc, argv);

  // Declared before the server, so it outlives the route handler that holds a reference to it.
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
  // New threads inherit this mask. sigtimedwait also needs the signals blocked, or their default
  // action would end the process before it could take them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  httplib::SSLServer server(o.cert.c_str(), o.key.c_str());
  if (!server.is_valid()) {
    std::cerr << "Cannot use the certificate " << o.cert << " with the key " << o.key << "\n";
    return 2;
  }
  // The endpoint needs no request body, and the timeouts limit how long a stalled client can hold
  // a worker thread.
  server.set_payload_max_length(1024);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  // Runs before routing and tests the path first: a POST to another path gets 404, a POST to kPath
  // gets 405. HEAD is refused too, though the library would otherwise serve it through the GET
  // route.
  server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (req.path != kPath) {
      res.status = 404;
      res.set_content("not found\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method != "GET") {
      res.status = 405;
      res.set_header("Allow", "GET");
      res.set_content("method not allowed\n", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.Get(kPath, [&clock](const httplib::Request&, httplib::Response& res) {
    // A cached answer would give an old time.
    res.set_header("Cache-Control", "no-store");
    res.set_content(clock->Answer(), "text/plain");
  });

  // With port 0 the library binds here and returns the chosen port, or a negative number on
  // failure. The next condition therefore calls bind_to_port only for a port that was asked for.
  const int port = o.port == 0 ? server.bind_to_any_port(o.bind) : o.port;
  if (port < 0 || (o.port != 0 && !server.bind_to_port(o.bind, o.port))) {
    std::cerr << "Cannot listen on " << o.bind << ":" << o.port << "\n";
    return 1;
  }
  const bool v6 = o.bind.find(':') != std::string::npos;
  std::cout << "vornhold-timeserver: listening on https://" << (v6 ? "[" : "") << o.bind
            << (v6 ? "]" : "") << ":" << port << kPath << std::endl;

  std::atomic<bool> finished = false;
  // std::thread copies its arguments, so the shared objects go in as references; they stay alive
  // until the join below.
  std::thread watcher(WatchForStop, std::ref(server), std::cref(signals), o.quitAfterSeconds,
                      std::cref(finished));
  const bool served = server.listen_after_bind();
  // Must come before the join: if listening ended by itself, a watcher without a time limit would
  // otherwise wait on for a signal.
  finished = true;
  watcher.join();
  return served ? 0 : 1;
}
