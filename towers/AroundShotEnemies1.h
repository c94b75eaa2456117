#pragma once

#include "towers/PulseTower.h"

namespace vornhold {

// The Tesla tower: every pulse hits each enemy in its range.
class AroundShotEnemies1 : public PulseTower {
  VH_COMPONENT(AroundShotEnemies1)
 public:
  AroundShotEnemies1() : PulseTower(9, PulseDamageSteps(9)[1], PulseDamageSteps(9)[2]) {}

 protected:
  bool Pulse() override;
};

}  // namespace vornhold
