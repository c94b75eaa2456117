/*
 * Runs coroutines and delayed calls against one clock. Starting a routine lists it in entries_ and
 * runs it to its first wait; the two resume passes then continue those whose wait is over.
 * Stopping or cancelling only sets a flag, and Compact erases at the end of a pass, so indices
 * hold while running code starts or stops others. The per-owner counts must change with every push
 * and erase.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Waits compare against a clock built from sums of 1/60; the slack keeps a
// wait of exactly N frames' worth of seconds from slipping by one frame.
constexpr double kTimeSlack = 1e-7;

bool OwnerAlive(ObjectId owner) {
  return ObjectDB::Get(owner) != nullptr;
}
}  // namespace

Routine Routine::promise_type::get_return_object() {
  auto s = std::make_shared<State>();
  s->handle = CoroutineHandle<promise_type>::from_promise(*this);
  state = s.get();
  return Routine(std::move(s));
}

// Staying suspended at the end keeps the frame for ~State to destroy; running off the end would
// free it twice.
SuspendAlways Routine::promise_type::final_suspend() noexcept {
  state->done = true;
  return {};
}

void Routine::promise_type::unhandled_exception() noexcept {
  state->error = std::current_exception();
}

bool Routine::await_suspend(CoroutineHandle<promise_type> caller) {
  auto& s = *caller.promise().state;
  s.wait = WaitKind::Child;
  // Holds the child's state, so Due can still read its flags after Compact drops the entry.
  s.child = state_;
  s.scheduler->StartChild(state_, s.owner);
  return !state_->done;  // a child that finished at once does not suspend the caller
}

const RoutineClock& detail::ClockOf(const Routine::State& s) {
  return s.scheduler->clock();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
  auto state = routine.release();
  if (!state) return {};
  state->scheduler = this;
  state->owner = owner;
  entries_.push_back({state});
  Count(routinesOf_, owner, 1);
  Advance(state);
  return RoutineHandle(state);
}

void RoutineScheduler::StartChild(const std::shared_ptr<Routine::State>& child, ObjectId owner) {
  child->scheduler = this;
  child->owner = owner;
  entries_.push_back({child});
  Count(routinesOf_, owner, 1);
  Advance(child);
}

void RoutineScheduler::Advance(const std::shared_ptr<Routine::State>& state) {
  // `state` is held by the caller, so the frame survives a stop issued from
  // inside the routine itself.
  state->wait = Routine::WaitKind::None;
  // Cleared before resuming, because the next co_await fills these fields again and clearing later
  // would wipe out the new wait.
  state->condition = nullptr;
  state->child.reset();
  state->handle.resume();
  if (state->error) {
    auto error = state->error;
    state->error = nullptr;
    state->stopped = true;
    std::rethrow_exception(error);
  }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  // A routine that stops itself still runs on to its next wait.
  if (auto s = handle.lock()) s->stopped = true;
}

void RoutineScheduler::Count(std::unordered_map<uint64_t, uint32_t>& counts, ObjectId owner,
                             int change) {
  if (change > 0) {
    ++counts[owner.Packed()];
  } else if (auto it = counts.find(owner.Packed()); it != counts.end() && --it->second == 0) {
    // Zero counts are removed, so contains() alone tells whether an owner has entries left.
    counts.erase(it);
  }
}

void RoutineScheduler::StopOwnedBy(ObjectId owner) {
  if (!routinesOf_.contains(owner.Packed())) return;
  for (auto& e : entries_)
    if (e.state->owner == owner) e.state->stopped = true;
}

void RoutineScheduler::Invoke(ObjectId owner, double delaySeconds, std::function<void()> call) {
  delayed_.push_back({owner, clock_.time + delaySeconds, std::move(call)});
  Count(invokesOf_, owner, 1);
}

void RoutineScheduler::CancelInvokes(ObjectId owner) {
  if (!invokesOf_.contains(owner.Packed())) return;
  for (auto& d : delayed_)
    if (d.owner == owner) d.cancelled = true;
}

bool RoutineScheduler::Due(const Routine::State& s) const {
  switch (s.wait) {
    case Routine::WaitKind::None:
      return true;
    case Routine::WaitKind::Seconds:
      // With until at 1.0 and a clock summed to 0.99999999, the slack makes the wait due now
      // instead of a frame later.
      return clock_.time + kTimeSlack >= s.until;
    case Routine::WaitKind::Realtime:
      return clock_.realtime + kTimeSlack >= s.until;
    case Routine::WaitKind::NextFrame:
      // A wait begun in frame 10 is due from frame 11, even if another pass runs in frame 10.
      return clock_.frame > s.afterFrame;
    case Routine::WaitKind::EndOfFrame:
      return false;
    case Routine::WaitKind::Until:
      return s.condition && s.condition();
    case Routine::WaitKind::Child:
      // A stopped child never becomes done, so without this test its parent would wait forever.
      return !s.child || s.child->done || s.child->stopped;
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  // Routines started during the pass have already run to their first wait and are first tested in
  // the next one. A child is listed after its parent, so the parent notices an end reached here
  // one pass later.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = entries_[i].state;  // a copy: Advance may grow entries_
    if (state->done || state->stopped) continue;
    if (!OwnerAlive(state->owner)) {
      state->stopped = true;
      continue;
    }
    if (Due(*state)) Advance(state);
  }
  // Counted after the routines ran: a zero-delay Invoke from one of them runs in this pass, one
  // from a delayed call in the next.
  const size_t delayedCount = delayed_.size();
  for (size_t i = 0; i < delayedCount; ++i) {
    if (delayed_[i].cancelled || clock_.time + kTimeSlack < delayed_[i].due) continue;
    delayed_[i].cancelled = true;
    if (!OwnerAlive(delayed_[i].owner)) continue;
    // Moved out first, since the call may Invoke again and reallocate delayed_ beneath itself.
    auto call = std::move(delayed_[i].call);
    call();
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    auto state = entries_[i].state;
    // Each entry is visited once, so a routine awaiting EndOfFrame again resumes in the next such
    // pass.
    if (state->done || state->stopped || state->wait != Routine::WaitKind::EndOfFrame) continue;
    if (!OwnerAlive(state->owner)) {
      state->stopped = true;
      continue;
    }
    Advance(state);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [this](const Entry& e) {
    const bool over = e.state->done || e.state->stopped;
    if (over) Count(routinesOf_, e.state->owner, -1);
    return over;
  });
  std::erase_if(delayed_, [this](const Delayed& d) {
    if (d.cancelled) Count(invokesOf_, d.owner, -1);
    return d.cancelled;
  });
}

size_t RoutineScheduler::running() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return !e.state->done && !e.state->stopped;
  }));
}

}  // namespace engine
