#pragma once

#include <cstdint>

#include "towers/PulseTower.h"

namespace vornhold {

// The Toxic tower: every pulse hits each enemy in its range and slows it for
// 0.3 s. A flag shared by all its enemies holds the slow back after one of
// its hits killed an enemy, until the next enemy enters. `checkEnemyRemove`
// still records a leave, but no longer holds a restore back: every slow ends.
class AroundNSlowEnemies : public PulseTower {
  VH_COMPONENT(AroundNSlowEnemies)
 public:
  static constexpr double kRestoreSeconds = 0.3;

  int32_t checkEnemyDie = 0;
  int32_t checkEnemyRemove = 0;

  AroundNSlowEnemies() : PulseTower(6, PulseDamageSteps(6)[1], PulseDamageSteps(6)[2]) {}

  engine::Routine SlowSecEnemies(engine::Ref<engine::GameObject> enemy);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDisable() override;
  bool Pulse() override;
  void Entered(engine::GameObject& enemy) override;
  void Left(engine::GameObject& enemy) override;

 private:
  RangeList restoring_;  // one entry per restore still waiting
};

}  // namespace vornhold
