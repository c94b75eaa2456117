/*
 * Grows a gun icon when it is enabled; a click shrinks it, then hides its panel and removes its
 * gun from the PickGun loadout. Both animations first cancel the object's running tweens, so two
 * never compete over its scale.
 */
#include "towers/ChooseGun.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "towers/PickGun.h"

namespace vornhold {

void ChooseGun::OnEnable() {
  engine::TweenManager& tweens = engine().tweens();
  tweens.Cancel(gameObject());
  transform().localScale = {kSmallScale, kSmallScale, 1};
  tweens.Scale(gameObject(), {1, 1, 1}, kShownSeconds);
}

void ChooseGun::OnclickGun() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->OnClick_btnScroll();
  PickGun* loadout = PickGun::instance.get();
  // The click sound has already played when this check leaves the icon in place.
  if (!loadout || loadout->Count0() == static_cast<int32_t>(PickGun::kPositions) - 1) return;
  engine::TweenManager& tweens = engine().tweens();
  tweens.Cancel(gameObject());
  tweens.Scale(gameObject(), {kSmallScale, kSmallScale, 1}, kRemoveSeconds)
      .OnComplete([self = engine::Ref<ChooseGun>(this)] {
        ChooseGun* icon = self.get();
        if (!icon) return;
        if (icon->panel_Gun) icon->panel_Gun->SetActive(false);
        if (PickGun* screen = PickGun::instance.get()) screen->DelGunWar(icon->valueGun);
      });
}

void ChooseGun::Inspect(engine::Inspector& in) {
  in("Gun", Gun);
  in("panel_Gun", panel_Gun);
  in("valueGun", valueGun);
}

}  // namespace vornhold
