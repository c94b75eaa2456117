#pragma once

#include "towers/PulseTower.h"

namespace vornhold {

// The Voltage tower: every pulse hits each enemy in its range.
class AroundShotEnemies : public PulseTower {
  VH_COMPONENT(AroundShotEnemies)
 public:
  AroundShotEnemies() : PulseTower(4, PulseDamageSteps(4)[1], PulseDamageSteps(4)[2]) {}

 protected:
  bool Pulse() override;
};

}  // namespace vornhold
