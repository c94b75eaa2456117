#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The loadout's coin shop: the player's coins, and free coins for a rewarded
// video watched to the end, paid through the menu's reward panel.
class ShopCoins : public engine::Component {
  VH_COMPONENT(ShopCoins)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> FreeCoinsBtn;
  engine::Ref<engine::Button> BackBtn;
  engine::Ref<engine::GameObject> panel_Shop;
  engine::Ref<engine::GameObject> ShopCoinsObj;
  engine::Ref<engine::Text> CoinTex;
  engine::Ref<engine::GameObject> rewardUI;
  engine::Ref<engine::GameObject> rewardUIBG;
  int32_t minRewardCoinValue = 20;
  int32_t maxRewardCoinValue = 50;

  // 1 while a free-coins video is awaited; a skipped or failed video leaves
  // it set, so the next finished one pays.
  static inline int32_t isClickFreeCoins = 0;

  void OnclickFreeCoins();
  void onClickFreeCoinCallBack();
  void ShowRewardUI(int32_t reward);
  void OnRewardUIClosed();
  void HideRewardUI();
  int32_t GetRandomRewardCoins();
  void OnClickBack();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace vornhold
