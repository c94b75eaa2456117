#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "towers/TowerNumbers.h"

namespace vornhold {

// One tower kind on the information panel's tower page: what a tower of the
// kind deals, how often it acts and how far it reaches at each of its three
// levels, with the kind's current shop factors applied the way the battle
// applies them (TowerNumbers, which the tower panel in the battle reads too).
// The labels are worked out again each time the row is shown, so a star just
// bought shows on the next visit.
class TowerStatsRow : public engine::Component {
  VH_COMPONENT(TowerStatsRow)
 public:
  int32_t kind = 1;
  // The kind's data; both outlive the scene.
  const TowerSpec* tower = nullptr;
  const TowerCatalog* catalog = nullptr;

  std::array<engine::Ref<engine::Text>, 3> text_Damage, text_Rate, text_Range;
  engine::Ref<engine::Text> text_Factors;  // stars and both factors

  // The labels' texts: "-0.32" for a slow, "0.3 s" for an interval.
  static engine::Message Effect(const TowerNumbers& numbers);
  static engine::Message Rate(const TowerNumbers& numbers);

  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace vornhold
