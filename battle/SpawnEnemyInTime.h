#pragma once

#include <cstdint>
#include <string>

#include "battle/WaveSpawner.h"

namespace vornhold {

// Runs the waves of a timed level: waves follow one another on a timer
// without waiting for the field to clear, a clock counts down, and when it
// runs out the level is won if the kills reached the level state's target
// (`MaxWave`) and lost otherwise.
class SpawnEnemyInTime : public WaveSpawner {
  VH_COMPONENT(SpawnEnemyInTime)
 public:
  // Seconds the clock gains when the first wave is released, making up for
  // the opening countdown it ran through hidden.
  static constexpr float kClockBonus = 8;

  engine::Ref<engine::Text> timeCount;
  float timeUp = 0;

  void NextWave();
  engine::Routine WaitTimeBetweenWave(int32_t n);

  // The clock's reading of `seconds` left: two-digit minutes and seconds of
  // the whole seconds, "02:05" for 125.7.
  static std::string ClockText(float seconds);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
  void FirstWaveReleased() override;

 private:
  void RunClock(GameManagerBehavior& gm);
};

}  // namespace vornhold
