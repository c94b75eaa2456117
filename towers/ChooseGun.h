#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// A tower's icon in the loadout bar: it pops in when shown, and a tap takes
// the tower out of the loadout (never the last one).
class ChooseGun : public engine::Component {
  VH_COMPONENT(ChooseGun)
 public:
  static constexpr float kShownSeconds = 0.3f;
  static constexpr float kRemoveSeconds = 0.2f;
  static constexpr float kSmallScale = 0.1f;

  engine::Ref<engine::Button> Gun;
  engine::Ref<engine::GameObject> panel_Gun;  // hidden when the tower is removed
  int32_t valueGun = 0;                       // catalogue index of the icon's tower

  void OnclickGun();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
};

}  // namespace vornhold
