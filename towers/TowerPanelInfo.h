#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vornhold {

struct TowerNumbers;

// On the tower control panel: what the selected tower is and what its
// upgrade would change. The name says which tower it is; the pips show its
// level (one lit per level reached); the labels its damage (the Ice tower:
// its slow), the Toxic tower's slow besides its damage, the seconds between
// its shots and its range, each as "now→next" where the next level differs
// and as the number alone where it does not or at the last level. The slow's
// stat shows only for a tower that slows as it hurts. The numbers are those
// the battle uses, worked out from the tower data and the kind's shop factors
// (TowerNumbers).
class TowerPanelInfo : public engine::Component {
  VH_COMPONENT(TowerPanelInfo)
 public:
  std::array<engine::Ref<engine::Image>, 3> pips;
  std::string pipOn = "ui/pip";
  std::string pipOff = "ui/pip/empty";
  engine::Ref<engine::Image> icon_Effect;  // damage, or the Ice tower's slow
  std::string damageIcon = "ui/damage";
  std::string slowIcon = "ui/slow";
  engine::Ref<engine::Text> text_Name;
  // The name of each tower kind, by kind (0 the electric tower).
  engine::Ref<engine::Text> text_Effect;
  engine::Ref<engine::GameObject> stat_Slow;  // holds text_Slow and its icon
  engine::Ref<engine::Text> text_Slow;
  engine::Ref<engine::Text> text_Rate;
  engine::Ref<engine::Text> text_Range;
  // The stats' own nodes, left to right: those shown are laid side by side,
  // `statGap` apart, centred in their row, each time the panel is worked out.
  std::vector<engine::Ref<engine::GameObject>> stats;
  float statGap = 4;
  // The level index the panel shows, -1 while no tower is selected.
  int32_t shownLevel = -1;

  // Worked out again now for the tower on the selected spot.
  void Refresh();

  // "8", or "8→11" with the next value in the colour of a gain.
  static engine::Message Change(engine::Message now, engine::Message next);

  void Inspect(engine::Inspector& in) override;

 protected:
  // The labels follow the selection and the level; nothing else changes them
  // during a level (the shop's factors are bought outside the battle).
  void Update() override;

 private:
  void ArrangeStats();

  engine::Ref<engine::GameObject> shownTower_;
};

}  // namespace vornhold
