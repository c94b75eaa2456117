#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Writes the upgrade shop's initial values (every star 0, every damage and
// rate factor 1, no gems) while the tutorial counter is still 0, that is on
// the first visit of the menu. It sits in the menu scene ahead of the level
// map, whose start raises the counter, so a fresh store gets its factors
// before any tower can read them. On later visits it only mends factors a
// store is missing (see RepairShopFactors).
class InitMachineInfo : public engine::Component {
  VH_COMPONENT(InitMachineInfo)
 protected:
  void Start() override;
};

}  // namespace vornhold
