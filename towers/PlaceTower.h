#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace vornhold {

// A build spot in the level world. A tap on it selects it and, when a tower
// stands there, opens the control panel over it with the range ring shown; a
// tap while the panel is open closes it.
class PlaceTower : public engine::Component {
  VH_COMPONENT(PlaceTower)
 public:
  int32_t index = 0;
  engine::Vec2 posIn{};
  engine::Ref<engine::Button> btn_Uplevel;
  engine::Ref<engine::Button> btn_Sell;
  engine::Ref<engine::GameObject> panel_control;
  engine::TemplateRef prefab_ChooseGun = nullptr;
  engine::Ref<engine::GameObject> choose_tower;

  // Takes the range ring of this spot away.
  void remove();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace vornhold
