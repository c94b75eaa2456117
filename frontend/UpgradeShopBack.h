#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The way back from the "Upgrade" scene to "GameMenu": the shop's variant of
// the gate transition, with the ad draw over 3, started once however often
// the button is pressed.
class UpgradeShopBack : public engine::Component {
  VH_COMPONENT(UpgradeShopBack)
 public:
  static constexpr int32_t kAdDrawOver = 3;

  engine::Ref<engine::Button> btn_Back;
  bool isLoading = false;

  void OnclickBack();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
};

}  // namespace vornhold
