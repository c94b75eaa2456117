/*
 * Runs an effect through its stopped, playing and paused states and keeps two clocks, one since
 * the start and one within the current cycle. Update advances both and then wraps or ends the
 * cycle. Enabling may start playback, and disabling stops and clears it.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

void ParticleSystem::Play() {
  if (state_ == State::Playing) return;
  // Only a stopped system resets its clocks and counts a new play; a paused one resumes where it
  // was.
  if (state_ == State::Stopped) {
    time = 0;
    clearedAt = 0;
    cycleTime_ = 0;
    ++playCount;
  }
  state_ = State::Playing;
  lastRealtime_ = engine().time().unscaledTime;
}

void ParticleSystem::Stop() {
  state_ = State::Stopped;
}

void ParticleSystem::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// A deactivated effect is gone, not frozen: it starts afresh when shown again.
void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const double now = engine().time().unscaledTime;
  const float dt =
      unscaledTime ? static_cast<float>(now - lastRealtime_) : engine().time().deltaTime;
  // Taken even while paused, so the pause is not added on resuming.
  lastRealtime_ = now;
  if (state_ != State::Playing) return;
  time += dt;
  cycleTime_ += dt;
  if (cycleTime_ < duration) return;
  if (!loop) {
    Stop();
  } else {
    // Keeps the overshoot: 5.2 in a 5 second cycle becomes 0.2. A zero duration would make fmod
    // return NaN.
    cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
  }
}

void ParticleSystem::Inspect(Inspector& in) {
  in("effect", effect);
  in("duration", duration);
  in("loop", loop);
  in("playOnAwake", playOnAwake);
  in("unscaledTime", unscaledTime);
  in("time", time);
  in.ReadOnly("isPlaying", isPlaying());
  in.ReadOnly("isStopped", isStopped());
  in.ReadOnly("playCount", playCount);
}

}  // namespace engine
