#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vornhold::tools::load {

// The time server under test, started by the tool on 127.0.0.1 at a port of its choosing with a
// throwaway certificate, and stopped with the tool.
class ServerProcess {
 public:
  // `extra` are more of the server's options. Check port() for success.
  ServerProcess(const std::filesystem::path& binary, double quitAfterSeconds,
                const std::vector<std::string>& extra);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  const std::string& problem() const { return problem_; }
  // The server's resident memory (VmRSS), in KiB; 0 once it is gone.
  long ResidentKiB() const;

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string problem_;
};

}  // namespace vornhold::tools::load
