/*
 * Runs queued jobs on one thread that the first accepted job starts; one mutex guards the queue
 * and both flags, and one condition variable wakes the worker and Finish.
 */
#include "content/GroundWorker.h"

#include "engine/core/Concurrency.h"
#include "engine/core/FreedMemory.h"

namespace content {

bool GroundWorker::Add(std::function<void()> job, Job kind) {
  if (!engine::kThreadsAvailable) return false;
  std::lock_guard lock(mutex_);
  if (stopping_) return false;
  jobs_.emplace_back(std::move(job), kind);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  changed_.notify_all();
  return true;
}

void GroundWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means stopping; while jobs remain, a stopping worker still runs them.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front().first);
    jobs_.pop_front();
    // Set under the same lock as the pop, so Finish cannot take the emptied queue for idleness.
    busy_ = true;
    lock.unlock();
    job();
    // A painting's scratch surfaces and a packing's tables were freed in
    // this thread's malloc arena, which keeps them unless told otherwise.
    engine::ReturnFreedMemory();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

void GroundWorker::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void GroundWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    std::erase_if(jobs_, [](const auto& job) { return job.second == Job::Ahead; });
    changed_.notify_all();
  }
  // Joined with the mutex released, because Run needs it to end.
  if (thread_.joinable()) thread_.join();
}

}  // namespace content
