#pragma once

#include <cstdint>

#include "battle/WaveSpawner.h"

namespace vornhold {

// Runs the waves of an ordinary level: the opening countdown, each wave's
// groups spawned at their intervals onto their paths, the end of a wave once
// the field is clear, the countdown between waves and the victory after the
// last one.
class SpawnEnemy : public WaveSpawner {
  VH_COMPONENT(SpawnEnemy)
 public:
  void NextWave();
  engine::Routine WaitTimeBetweenWave(int32_t n);

  // The spawn interval factor of a grade, in 32-bit floats; none for a grade
  // outside 1..3, which keeps the interval in force.
  static bool GradeFactor(int32_t grade, float& factor);

 protected:
  void Start() override;
  void Update() override;
  void FirstWaveReleased() override { CountWaveReleased(); }

 private:
  void EndWave(int32_t w, const Wave& wave);
  void CountWaveReleased();
};

}  // namespace vornhold
