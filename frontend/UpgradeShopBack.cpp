/*
 * Hooks up the Back button and runs the way out of the shop as a coroutine, with isLoading as the
 * latch between presses.
 */
#include "frontend/UpgradeShopBack.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "flow/GateTransition.h"

namespace vornhold {

void UpgradeShopBack::Start() {
  if (btn_Back)
    btn_Back->onClick.AddListener([self = engine::Ref<UpgradeShopBack>(this)] {
      if (self) self->OnclickBack();
    });
}

void UpgradeShopBack::OnclickBack() {
  if (isLoading) return;
  // Set before the coroutine starts, so a press during the transition neither clicks nor starts
  // another.
  isLoading = true;
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  StartCoroutine(ShopGateTransition(engine(), SceneTarget::Named("GameMenu"), kAdDrawOver));
}

void UpgradeShopBack::Inspect(engine::Inspector& in) {
  in("btn_Back", btn_Back);
  in("isLoading", isLoading);
}

}  // namespace vornhold
