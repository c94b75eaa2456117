#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vornhold::platform {

// Another program run beside the game: started with its arguments as they
// are (no shell reads them), its output and errors gathered up to a bound,
// and handed over once it has ended. A thread waits for it, so the game's
// frames never do; with `waitForIt` (a headless run, whose frames do not
// follow the clock) Start returns only once it has ended. Starting another
// run, or destroying this, stops the one under way.
class BackgroundProcess {
 public:
  static constexpr size_t kMaxOutputBytes = 1 << 20;

  struct Ended {
    bool started = true;   // false: it could not be started (`output` says why)
    bool stopped = false;  // killed before it ended of itself
    int exitCode = -1;
    std::string output;  // what it wrote on its output and error streams
  };

  explicit BackgroundProcess(bool waitForIt = false) : waitForIt_(waitForIt) {}
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // `arguments[0]` is the program's path.
  void Start(std::vector<std::string> arguments);
  void Stop();
  bool running() const;
  // How the last run ended, once; nothing while it runs or after it was taken.
  std::optional<Ended> Take();

 private:
  void Wait(pid_t child, int output);

  bool waitForIt_;
  mutable std::mutex mutex_;
  std::thread waiter_;
  pid_t child_ = -1;
  bool running_ = false;
  bool stopping_ = false;
  std::optional<Ended> ended_;
};

}  // namespace vornhold::platform
