#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vornhold::sim {

// Helper processes that take jobs beside the main one: `sim --all` plays the levels whose store
// the campaign pass has already reached while the pass goes on. Each helper is a copy of this
// process made when the pool starts (so it holds whatever was loaded by then, and nothing made
// later), and runs one job at a time: a job and its answer are bytes, passed over a socket.
// A helper that dies leaves its job to be run elsewhere; none outlives the pool.
class Workers {
 public:
  // Runs in a helper: the answer to one job.
  using Work = std::function<std::string(const std::string& job)>;

  // Starts `count` helpers (fewer if the system refuses more; none for 0).
  Workers(int count, Work work);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // How many helpers may take a job now.
  int idle() const;
  int busy() const;
  // Hands the job to an idle helper; false when none is.
  bool Give(int tag, const std::string& job);
  // The answers that have come in, by their job's tag; with `wait`, waits until one comes
  // while any helper is busy.
  std::vector<std::pair<int, std::string>> Collect(bool wait);
  // Jobs given to helpers that died before answering, by tag.
  std::vector<std::pair<int, std::string>> TakeLost();

  // Helpers worth starting here: one fewer than the processors this process may run on, at
  // most three; VH_SIM_WORKERS=N says otherwise (0 plays everything in this process).
  static int Suggested();

 private:
  struct Helper {
    int pid = -1;
    int socket = -1;
    int tag = -1;  // the job it is running, -1 while idle
    std::string job;
  };
  void Lose(Helper& h);

  std::vector<Helper> helpers_;
  std::vector<std::pair<int, std::string>> lost_;
};

}  // namespace vornhold::sim
