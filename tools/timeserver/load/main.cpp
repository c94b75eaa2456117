// vornhold-timeserver-load: the time server under load and abuse, on the loopback interface
// only, bounded in time and in connections. It starts the server itself (or measures one already
// listening on 127.0.0.1) and reports, phase by phase:
//   - requests per second from well-behaved clients, a new connection each and keep-alive;
//   - the requests of a normal player while slow clients hold connections (handshakes never
//     finished, headers dripped a line a second, clients reconnecting as soon as they are
//     dropped), each given the game's own 10 s to be answered;
//   - the server's memory before, during and after one connection floods it with headers.
// The figures are for reading, not for asserting: only a normal request that went unanswered
// within the game's timeout is a failure (exit code 1).

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/timeserver/load/ServerProcess.h"
#include "tools/timeserver/load/TlsClient.h"

namespace load = vornhold::tools::load;
using load::Clock;

namespace {

constexpr const char* kHost = "127.0.0.1";
// The game's HTTPS client gives up on a time request after 10 s.
constexpr auto kGameTimeout = std::chrono::seconds(10);

struct Options {
  std::string server;
  int port = 0;
  int clients = 8;
  double seconds = 3;
  int slow = 50;
  int slowAddresses = 10;
  int normal = 20;
  long floodHeaders = 1000000;
  bool json = false;
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Well-behaved clients for `seconds`: the requests answered with 200 and those that were not.
nlohmann::json Throughput(SSL_CTX* context, int port, int clients, double seconds, bool keepAlive) {
  std::atomic<long> answered{0}, failed{0};
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds));
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&] {
      load::TlsClient client(context);
      std::string pending;
      while (Clock::now() < end) {
        const auto deadline = Clock::now() + kGameTimeout;
        if (!client.open()) {
          pending.clear();
          if (!client.Connect(kHost, kHost, port, deadline)) {
            ++failed;
            continue;
          }
        }
        if (client.Send(load::TimeRequest(kHost, !keepAlive), deadline) &&
            client.ReadAnswer(pending, deadline) == 200) {
          ++answered;
        } else {
          ++failed;
          client.Close();
        }
        if (!keepAlive || client.closing()) client.Close();
      }
    });
  for (std::thread& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  return {{"clients", clients},
          {"seconds", took},
          {"answered", answered.load()},
          {"failed", failed.load()},
          {"perSecond", static_cast<double>(answered.load()) / took}};
}

// Slow clients of three sorts, spread over `addresses` loopback addresses, until `stop`.
class SlowClients {
 public:
  SlowClients(SSL_CTX* context, int port, int count, int addresses) {
    for (int i = 0; i < count; ++i) {
      const std::string source = "127.0.1." + std::to_string(1 + i % std::max(1, addresses));
      threads_.emplace_back(
          [this, context, port, source, kind = i % 3] { Run(context, port, source, kind); });
    }
  }
  ~SlowClients() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  long connections() const { return connections_; }
  long holding() const { return holding_; }

 private:
  void Run(SSL_CTX* context, int port, const std::string& source, int kind) {
    while (!stop_) {
      load::TlsClient client(context);
      const auto soon = Clock::now() + std::chrono::seconds(5);
      // 0: a TCP connection that never starts its handshake; 1: a request whose headers drip
      // in, a line a second; 2: the same, and it comes back at once when dropped.
      const bool up = kind == 0 ? client.ConnectTcp(source, kHost, port)
                                : client.Connect(source, kHost, port, soon) &&
                                      client.Send("GET /timespan.php HTTP/1.1\r\n", soon);
      if (!up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      ++connections_;
      ++holding_;
      while (!stop_) {
        const auto second = Clock::now() + std::chrono::seconds(1);
        if (kind == 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          if (client.PeerClosed()) break;
          continue;
        }
        std::this_thread::sleep_until(second);
        if (!client.Send("X-Slow: drip\r\n", second + std::chrono::seconds(1))) break;
      }
      --holding_;
      if (kind == 1) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<long> connections_{0};
  std::atomic<long> holding_{0};
  std::vector<std::thread> threads_;
};

// A normal player's requests while slow clients hold connections: each a new connection, as the
// game makes one, with the game's 10 s to be answered.
nlohmann::json NormalWhileSlow(SSL_CTX* context, int port, const Options& o) {
  SlowClients slow(context, port, o.slow, o.slowAddresses);
  std::this_thread::sleep_for(std::chrono::seconds(2));  // they take their connections
  std::vector<double> times;
  long failed = 0;
  for (int i = 0; i < o.normal; ++i) {
    load::TlsClient client(context);
    std::string pending;
    const auto start = Clock::now();
    const auto deadline = start + kGameTimeout;
    const bool ok = client.Connect(kHost, kHost, port, deadline) &&
                    client.Send(load::TimeRequest(kHost, true), deadline) &&
                    client.ReadAnswer(pending, deadline) == 200;
    if (ok) {
      times.push_back(Ms(Clock::now() - start));
    } else {
      ++failed;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::sort(times.begin(), times.end());
  return {{"slowClients", o.slow},
          {"addresses", o.slowAddresses},
          {"holdingAtEnd", slow.holding()},
          {"slowConnectionsMade", slow.connections()},
          {"requests", o.normal},
          {"answered", times.size()},
          {"failed", failed},
          {"medianMs", times.empty() ? 0.0 : times[times.size() / 2]},
          {"slowestMs", times.empty() ? 0.0 : times.back()}};
}

// One connection floods the server with `headers` small headers as fast as it takes them.
nlohmann::json Flood(SSL_CTX* context, int port, long headers, const load::ServerProcess* server) {
  const auto rss = [server] { return server ? server->ResidentKiB() : 0L; };
  const long before = rss();
  std::atomic<bool> flooding{true};
  long peak = before;
  std::thread watch([&] {
    while (flooding) {
      peak = std::max(peak, rss());
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  long sent = 0;
  bool closedByServer = false;
  int answer = 0;
  const auto start = Clock::now();
  {
    load::TlsClient client(context);
    const auto deadline = start + std::chrono::seconds(60);
    if (client.Connect("127.0.2.1", kHost, port, deadline) &&
        client.Send("GET /timespan.php HTTP/1.1\r\nHost: 127.0.0.1\r\n", deadline)) {
      std::string chunk;
      for (int i = 0; i < 512; ++i) chunk += "a: b\r\n";
      while (sent < headers) {
        if (!client.Send(chunk, deadline)) {
          closedByServer = true;
          break;
        }
        sent += 512;
      }
      // What the server said of it, if anything, before it closed.
      std::string pending;
      answer = client.ReadAnswer(pending, Clock::now() + std::chrono::seconds(2));
      // Its answer can be lost to the reset of a connection it closed with data unread.
      closedByServer = closedByServer || answer != 0 || client.PeerClosed();
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  flooding = false;
  watch.join();
  return {{"headersSent", std::min(sent, headers)},
          {"closedByServer", closedByServer},
          {"answer", answer},
          {"seconds", seconds},
          {"rssBeforeKiB", before},
          {"rssPeakKiB", peak},
          {"rssAfterKiB", rss()}};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"vornhold-timeserver-load - the time server under load and abuse, on loopback"};
  Options o;
  o.server = (std::filesystem::path(argv[0]).parent_path() / "vornhold-timeserver").string();
  app.add_option("--server", o.server, "The server to start and measure")->capture_default_str();
  app.add_option("--port", o.port,
                 "Measure a server already listening on 127.0.0.1 at this port instead "
                 "(no memory figures)");
  app.add_option("--clients", o.clients, "Well-behaved clients at once")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  app.add_option("--seconds", o.seconds, "Seconds of each throughput phase")
      ->check(CLI::Range(0.1, 30.0))
      ->capture_default_str();
  app.add_option("--slow", o.slow, "Slow clients holding connections")
      ->check(CLI::Range(0, 500))
      ->capture_default_str();
  app.add_option("--slow-addresses", o.slowAddresses, "Loopback addresses the slow clients use")
      ->check(CLI::Range(1, 250))
      ->capture_default_str();
  app.add_option("--normal", o.normal, "Normal requests while the slow clients hold on")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  app.add_option("--flood-headers", o.floodHeaders, "Headers one connection floods with")
      ->check(CLI::Range(0L, 10000000L))
      ->capture_default_str();
  app.add_flag("--json", o.json, "One JSON object instead of lines of text");
  CLI11_PARSE(app, argc, argv);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<load::ServerProcess> server;
  int port = o.port;
  if (port == 0) {
    // Long enough for every phase even when each normal request waits out its 10 s.
    const double bound = 4 * o.seconds + 10.2 * o.normal + 90;
    server = std::make_unique<load::ServerProcess>(o.server, bound, std::vector<std::string>{});
    if (server->port() == 0) {
      std::cerr << "vornhold-timeserver-load: " << server->problem() << "\n";
      return 2;
    }
    port = server->port();
  }
  const auto context = load::ClientContext();
  nlohmann::ordered_json report;
  report["throughput"]["newConnection"] =
      Throughput(context.get(), port, o.clients, o.seconds, false);
  report["throughput"]["keepAlive"] = Throughput(context.get(), port, o.clients, o.seconds, true);
  report["slow"] = NormalWhileSlow(context.get(), port, o);
  if (o.floodHeaders > 0)
    report["flood"] = Flood(context.get(), port, o.floodHeaders, server.get());

  if (o.json) {
    std::cout << report.dump(2) << "\n";
  } else {
    for (const char* kind : {"newConnection", "keepAlive"}) {
      const auto& t = report["throughput"][kind];
      std::printf(
          "throughput (%s): %d clients, %ld answered in %.1f s, %.0f requests/s, %ld failed\n",
          kind, t["clients"].get<int>(), t["answered"].get<long>(), t["seconds"].get<double>(),
          t["perSecond"].get<double>(), t["failed"].get<long>());
    }
    const auto& s = report["slow"];
    std::printf(
        "slow clients: %d on %d addresses (%ld holding at the end, %ld connections made); "
        "normal requests: %ld of %d answered within 10 s, median %.1f ms, slowest %.1f ms\n",
        s["slowClients"].get<int>(), s["addresses"].get<int>(), s["holdingAtEnd"].get<long>(),
        s["slowConnectionsMade"].get<long>(), s["answered"].get<long>(), s["requests"].get<int>(),
        s["medianMs"].get<double>(), s["slowestMs"].get<double>());
    if (report.contains("flood")) {
      const auto& f = report["flood"];
      std::printf(
          "header flood: %ld headers sent in %.1f s (%s, answered %d); server memory %.1f MiB "
          "before, %.1f MiB at most, %.1f MiB a second after\n",
          f["headersSent"].get<long>(), f["seconds"].get<double>(),
          f["closedByServer"].get<bool>() ? "the server cut it" : "all taken",
          f["answer"].get<int>(), f["rssBeforeKiB"].get<long>() / 1024.0,
          f["rssPeakKiB"].get<long>() / 1024.0, f["rssAfterKiB"].get<long>() / 1024.0);
    }
  }
  return report["slow"]["failed"].get<long>() == 0 ? 0 : 1;
}
