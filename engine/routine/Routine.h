#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ObjectDB.h"
#include "engine/routine/Coroutine.h"

namespace engine {

class RoutineScheduler;

// A timed routine: a C++20 coroutine a component starts with StartCoroutine.
// It runs at once up to its first wait; afterwards the engine resumes it once
// its wait is over, after the frame's updates (or at the end of the frame for
// EndOfFrame). It dies with its owner, or when the owner's object is
// deactivated.
//
//   Routine Countdown() {
//     co_await WaitForSeconds{6};
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return done_; }};
//     co_await OtherRoutine();
//   }
class Routine {
 public:
  enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Child };

  struct State;
  struct promise_type {
    State* state = nullptr;  // the State owns the frame, so it outlives this promise
    Routine get_return_object();
    SuspendAlways initial_suspend() noexcept { return {}; }
    SuspendAlways final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception() noexcept;
  };

  struct State {
    CoroutineHandle<promise_type> handle;
    RoutineScheduler* scheduler = nullptr;
    ObjectId owner;
    WaitKind wait = WaitKind::None;
    double until = 0;  // game or real time at which to resume
    long long afterFrame = 0;
    std::function<bool()> condition;
    std::shared_ptr<State> child;
    bool done = false;
    bool stopped = false;
    std::exception_ptr error;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
      if (handle) handle.destroy();
    }
  };

  Routine() = default;
  Routine(Routine&&) noexcept = default;
  Routine& operator=(Routine&&) noexcept = default;

  std::shared_ptr<State> release() { return std::move(state_); }

  // Awaiting another routine starts it under the same owner and resumes the
  // caller once it has finished.
  bool await_ready() const noexcept { return !state_ || state_->done; }
  bool await_suspend(CoroutineHandle<promise_type> caller);
  void await_resume() const noexcept {}

 private:
  explicit Routine(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// The clock routines wait on; the engine's scheduler keeps it current.
struct RoutineClock {
  double time = 0;      // game time, seconds
  double realtime = 0;  // unscaled time, seconds
  long long frame = 0;
};

namespace detail {
const RoutineClock& ClockOf(const Routine::State& s);
}

// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(CoroutineHandle<Routine::promise_type> h) const {
    auto& s = *h.promise().state;
    s.wait = Routine::WaitKind::Seconds;
    s.until = detail::ClockOf(s).time + seconds;
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of real, unscaled time.
struct WaitRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(CoroutineHandle<Routine::promise_type> h) const {
    auto& s = *h.promise().state;
    s.wait = Routine::WaitKind::Realtime;
    s.until = detail::ClockOf(s).realtime + seconds;
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(CoroutineHandle<Routine::promise_type> h) const {
    auto& s = *h.promise().state;
    s.wait = Routine::WaitKind::NextFrame;
    s.afterFrame = detail::ClockOf(s).frame;
  }
  void await_resume() const noexcept {}
};

// Waits until the end of this frame, after drawing (screen capture happens there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(CoroutineHandle<Routine::promise_type> h) const {
    h.promise().state->wait = Routine::WaitKind::EndOfFrame;
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once per frame after the updates.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(CoroutineHandle<Routine::promise_type> h) {
    auto& s = *h.promise().state;
    s.wait = Routine::WaitKind::Until;
    s.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// A handle to a started routine, for StopCoroutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Routine::State> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  std::shared_ptr<Routine::State> lock() const { return state_.lock(); }

 private:
  std::weak_ptr<Routine::State> state_;
};

}  // namespace engine
