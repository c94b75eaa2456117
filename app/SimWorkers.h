#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vornhold::sim {

// Helper processes that take jobs beside the main one: `sim --all` plays the levels whose store
// the campaign pass has already reached while the pass goes on. Each helper is a copy of this
// process made when the pool starts (so it holds whatever was loaded by then, and nothing made
// later), and runs its jobs one at a time, in the order given, with the next one or two already
// waiting so that it never stands idle between them: a job and its answer are bytes, passed
// over a socket. A helper that dies leaves its jobs to be run elsewhere; none outlives the pool.
class Workers {
 public:
  // Runs in a helper: the answer to one job.
  using Work = std::function<std::string(const std::string& job)>;

  // Starts `count` helpers (fewer if the system refuses more; none for 0).
  Workers(int count, Work work);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Whether a helper may take another job now.
  bool canTake() const;
  int busy() const;
  // Hands the job to the helper with the fewest; false when every one has enough.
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
  // Jobs a helper holds at once: the one it runs and the next.
  static constexpr size_t kQueued = 2;
  struct Helper {
    int pid = -1;
    int socket = -1;
    std::deque<std::pair<int, std::string>> jobs;  // given and not yet answered, in order
  };
  void Lose(Helper& h);

  std::vector<Helper> helpers_;
  std::vector<std::pair<int, std::string>> lost_;
};

}  // namespace vornhold::sim
