#pragma once

#include <string>

#include "towers/TowerCatalog.h"

namespace engine {
class ProgressStore;
}

namespace vornhold {

// What a tower of a kind does at one of its levels, with the kind's shop
// factors as the store holds them now, worked out the way the battle works
// it out when the tower acts: a projectile's damage through its own factor
// row, truncated to a whole number; an aura's pulse with its level step; the
// Ice tower's slow deepened by the damage factor; the interval fixed from the
// first level when the tower is built; the range of the tower's trigger area.
struct TowerNumbers {
  bool slows = false;  // the Ice tower: `slow` instead of damage
  float damage = 0;    // per shot, or per pulse for the aura kinds
  float slow =
      0;  // speed taken off an enemy: the Ice tower's, and the Toxic tower's besides its damage
  float interval = 0;  // seconds between shots or pulses
  float range = 0;     // world units

  static TowerNumbers At(const TowerSpec& tower, const TowerCatalog& catalog, int levelIndex,
                         const engine::ProgressStore& store);

  // The damage (or for the Ice tower the speed it takes off, "0.28") as
  // shown to a player: whole for projectiles, one decimal for pulses.
  std::string EffectText() const;
  std::string SlowText() const;      // "0.25"
  std::string IntervalText() const;  // "0.3s"
  std::string RangeText() const;     // "2.5"

  // Up to `digits` decimals, without trailing zeros: 24.5, 10, 0.35.
  static std::string Number(float value, int digits);
};

}  // namespace vornhold
