#pragma once

#include <string>

#include "engine/locale/Message.h"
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
  engine::Message Effect() const;
  engine::Message Slow() const;      // "0.25"
  engine::Message Interval() const;  // "0.3s"
  engine::Message Range() const;     // "2.5"
  // The same in English.
  std::string EffectText() const;
  std::string SlowText() const;
  std::string IntervalText() const;
  std::string RangeText() const;

  // Up to `digits` decimals, without trailing zeros: 24.5, 10, 0.35.
  static std::string Number(float value, int digits);
};

}  // namespace vornhold
