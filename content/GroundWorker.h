#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace content {

// One thread for the grounds' slow work, away from the frames: painting the
// ground of a level the player is about to open, and packing a ground just
// painted into the asset cache. Jobs run one at a time in the order given.
// A worker that goes drops the paintings ahead it has not started (no one
// will see them) and finishes the packings, which a later run reads. Where no
// thread can be started nothing is done ahead: each ground is painted, and
// kept, when first drawn.
class GroundWorker {
 public:
  GroundWorker() = default;
  ~GroundWorker() { Stop(); }
  GroundWorker(const GroundWorker&) = delete;
  GroundWorker& operator=(const GroundWorker&) = delete;

  enum class Job { Ahead, Keep };
  // False when the job will not run (no threads, or stopped).
  bool Add(std::function<void()> job, Job kind);
  // Returns once every job given so far has run.
  void Finish();
  void Stop();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::function<void()>, Job>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace content
