#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vornhold {

// One tower kind on the information panel's tower page: what a tower of the
// kind deals, how often it acts and how far it reaches at each of its three
// levels, with the kind's current shop factors applied the way the battle
// applies them. The scene fills in the kind's numbers from the tower data;
// the labels are worked out again each time the row is shown, so a star just
// bought shows on the next visit.
class TowerStatsRow : public engine::Component {
  VH_COMPONENT(TowerStatsRow)
 public:
  // How the kind's damage factor reaches its numbers.
  enum class DamageRule {
    Projectile,  // a projectile's whole damage: factor x base, cut to a whole number
    Pulse,       // an aura pulse: factor x base, fractions kept
    Slow,        // no damage; the factor deepens the slow instead
  };

  int32_t kind = 1;
  DamageRule rule = DamageRule::Projectile;
  std::array<float, 3> damage{};  // before the factor; for pulses with the level's step
  std::array<float, 3> slow{};    // speed taken off an enemy, before the factor
  float fireRate = 1;             // seconds between shots before the rate factor
  std::array<float, 3> range{};

  std::array<engine::Ref<engine::Text>, 3> text_Damage, text_Rate, text_Range;
  engine::Ref<engine::Text> text_Factors;  // stars and both factors

  // The labels' texts for the given factors.
  std::string DamageText(int level, float damageFactor) const;
  static std::string RateText(float seconds);
  static std::string RangeText(float units);

  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace vornhold
