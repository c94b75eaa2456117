#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Runs the routines and delayed calls of one engine. Routines are kept in
// start order and resumed in that order; a routine started during a pass runs
// its first part at once and is not resumed again in that pass.
class RoutineScheduler {
 public:
  RoutineClock& clock() { return clock_; }

  RoutineHandle Start(Routine routine, ObjectId owner);
  void Stop(const RoutineHandle& handle);
  void StopOwnedBy(ObjectId owner);
  void Invoke(ObjectId owner, double delaySeconds, std::function<void()> call);
  void CancelInvokes(ObjectId owner);

  // Item 5 of the frame: routines whose wait is over, then delayed calls due.
  void ResumeDue();
  // Item 8: routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  size_t running() const;

 private:
  friend class Routine;
  struct Entry {
    std::shared_ptr<Routine::State> state;
  };
  struct Delayed {
    ObjectId owner;
    double due;
    std::function<void()> call;
    bool cancelled = false;
  };
  void StartChild(const std::shared_ptr<Routine::State>& child, ObjectId owner);
  void Advance(const std::shared_ptr<Routine::State>& state);
  bool Due(const Routine::State& s) const;
  void Compact();
  static void Count(std::unordered_map<uint64_t, uint32_t>& counts, ObjectId owner, int change);

  RoutineClock clock_;
  std::vector<Entry> entries_;
  std::vector<Delayed> delayed_;
  // How many entries of each list each owner has, so that an owner with none (most
  // components, torn down by the thousand when a crowd dies) is not searched for.
  std::unordered_map<uint64_t, uint32_t> routinesOf_, invokesOf_;
};

}  // namespace engine
