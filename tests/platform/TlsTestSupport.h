#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace tls_test {

// A self-signed certificate with its key, made for one test by the openssl
// command and thrown away with the test's folder. `names` is the
// subjectAltName list, "DNS:localhost,IP:127.0.0.1".
struct Certificate {
  std::filesystem::path cert;
  std::filesystem::path key;
};

inline Certificate MakeCertificate(const std::filesystem::path& dir, const std::string& stem,
                                   const std::string& names) {
  Certificate c{dir / (stem + ".pem"), dir / (stem + ".key")};
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
      " -subj /CN=vornhold-test -addext subjectAltName=" +
      names + " -keyout '" + c.key.string() + "' -out '" + c.cert.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    ADD_FAILURE() << "openssl is not installed: it comes with the Debian package openssl, which "
                     "the Makefile's DEPS must list (make deps installs them)";
  } else {
    EXPECT_EQ(status, 0) << command;
  }
  return c;
}

// vornhold-timeserver on 127.0.0.1 at a port of its choosing, for as long as
// this lives. It also stops by itself after a minute, should the test die.
class TimeServerProcess {
 public:
  // `extra`: more of the server's options, its limits for one.
  TimeServerProcess(const Certificate& c, const std::string& clock,
                    std::vector<std::string> extra = {}) {
    int out[2];
    if (pipe(out) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<std::string> args = {VH_TIMESERVER, "--port",       "0",   "--cert",
                                       c.cert,        "--key",        c.key, "--clock",
                                       clock,         "--quit-after", "60"};
      args.insert(args.end(), extra.begin(), extra.end());
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VH_TIMESERVER, argv.data());
      _exit(127);
    }
    close(out[1]);
    // The server names its port on its first line.
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char buffer[256];
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    const size_t colon = line.rfind(':');
    const size_t slash = line.find("/timespan.php");
    if (colon == std::string::npos || slash == std::string::npos || slash < colon) {
      ADD_FAILURE() << "the time server did not start: " << line;
      return;
    }
    port_ = std::stoi(line.substr(colon + 1, slash - colon - 1));
  }
  ~TimeServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  TimeServerProcess(const TimeServerProcess&) = delete;
  TimeServerProcess& operator=(const TimeServerProcess&) = delete;

  int port() const { return port_; }
  std::string origin(const std::string& host = "127.0.0.1") const {
    return "https://" + host + ":" + std::to_string(port_);
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// Runs frames until `done` holds, for at most `limit` of real time; network
// answers come in on their own schedule, so the frames are paced a little.
inline bool RunUntil(engine::Engine& engine, const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tls_test
