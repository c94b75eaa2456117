#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// A particle effect as the game sees it: playing or stopped, on a clock. It
// holds no particles; the renderer draws the named `effect` from `time`.
// A cycle lasts `duration`; a looping system starts the next one, any other
// stops at the end of its cycle, so switching `loop` off lets the running
// cycle finish.
class ParticleSystem : public Component {
  VH_COMPONENT(ParticleSystem)
 public:
  std::string effect;  // what the renderer draws
  float duration = 5;  // seconds of game time per cycle
  bool loop = true;
  bool playOnAwake = true;  // plays whenever its object becomes active
  bool unscaledTime = false;

  float time = 0;       // seconds since Play
  float clearedAt = 0;  // `time` of the last Clear: nothing emitted before it is drawn
  int32_t playCount = 0;

  // Starts from the beginning when stopped; a playing system carries on.
  void Play();
  // Stops at once, emitting and showing nothing more.
  void Stop();
  void Pause();
  void Clear() { clearedAt = time; }

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Seconds into the current cycle.
  float cycleTime() const { return cycleTime_; }

  void Inspect(Inspector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  float cycleTime_ = 0;
  double lastRealtime_ = 0;
};

}  // namespace engine
