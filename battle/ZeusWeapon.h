#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The special weapon's button: paid with 7 gems, or with a finished rewarded
// video when the gems fall short. Once paid it locks for the rest of the
// level and opens the strike window for `TimeAttack` seconds of game time.
class ZeusWeapon : public engine::Component {
  VH_COMPONENT(ZeusWeapon)
 public:
  static constexpr int32_t kPriceGems = 7;

  float CountTime = 0;  // open time so far; never reset, so the window opens once
  float TimeAttack = 3;
  engine::Ref<engine::Button> ZeusBtn;
  engine::Ref<engine::GameObject> Gems;  // the "paid with gems" badge
  engine::Ref<engine::GameObject> Free;  // the "paid with a video" badge

  // The strike window is open.
  static inline bool isTapZeus = false;
  // 1 while a video this button asked for is awaited; cleared only when one
  // finishes and pays the strike.
  static inline int32_t isClickVideoAds = 0;

  void ZeusWeaponClicked();
  void VideoAdCallBack();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Strike();
};

}  // namespace vornhold
