#pragma once

#include "towers/PulseTower.h"

namespace vornhold {

// The Ice tower: every pulse sets each enemy in its range to its unslowed
// speed less the level's slow, scaled by the shop's factor. It keeps slowing
// after the game is over. An enemy leaving (or held when the tower goes) gets
// the level's slow back, scaled as the pulse took it, up to its own speed.
class SlowEnemies : public PulseTower {
  VH_COMPONENT(SlowEnemies)
 public:
  SlowEnemies() : PulseTower(2, PulseDamageSteps(2)[1], PulseDamageSteps(2)[2]) {}

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDisable() override;
  bool Pulse() override;
  void Left(engine::GameObject& enemy) override;
  bool dealsDamage() const override { return false; }
};

}  // namespace vornhold
