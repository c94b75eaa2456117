#pragma once

namespace engine {

// Clock of the running game. Game code sees a fixed step: `deltaTime` is the
// step's share of game time, so at time scale 2 each of the two steps of a
// tick is a full 1/60 s and at time scale 0 it is 0.
struct Time {
  static constexpr float kDefaultStepSeconds = 1.0f / 60.0f;

  float stepSeconds = kDefaultStepSeconds;  // the fixed frame time of one step at scale 1

  double time = 0;  // game seconds since start; stands still at time scale 0
  float deltaTime = 0;
  float timeScale = 1;
  double unscaledTime = 0;  // real seconds, whatever the time scale
  float unscaledDeltaTime = 0;
  long long frameCount = 0;  // steps run so far
};

}  // namespace engine
