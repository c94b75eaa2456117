#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The upgrade shop: three pages (towers, archive, gems), for each tower kind
// its five star marks, the buy button of its next star with the price and
// the full mark, the gem balance, the free-gems buttons and Back. The screen
// holds no state of its own: every entry rebuilds it from the store.
class SceneShopController : public engine::Component {
  VH_COMPONENT(SceneShopController)
 public:
  static constexpr int kPages = 3;
  static constexpr int32_t kBackAdDrawOver = 3;

  // The scene references of one tower kind, inspected under the kind's stem:
  // "star" + stem, "upgrade" + stem, "full" + stem, "coinPays" + stem.
  struct KindMarks {
    std::array<engine::Ref<engine::GameObject>, 5> star;     // empty-star marks
    std::array<engine::Ref<engine::GameObject>, 5> upgrade;  // [k] buys star k + 1
    engine::Ref<engine::GameObject> full;
    engine::Ref<engine::Text> coinPays;
  };
  // The stems in kind order: kind 1 "MachineTower" ... kind 10 "MissionTower".
  static constexpr std::array<std::string_view, 10> kStems = {
      "MachineTower", "IceTower",   "LaserTower", "VoltageTower", "ReaperTower",
      "ToxicTower",   "CanonTower", "ToberTower", "TeslaTower",   "MissionTower"};

  std::array<engine::Ref<engine::GameObject>, kPages> pagesUpgrade;
  std::array<engine::Ref<engine::Text>, kPages> textButtonChoose;
  engine::Ref<engine::Text> yourgems;
  bool isBackClick = false;
  std::array<KindMarks, 10> kinds;  // kind 1 first
  engine::Ref<engine::Button> FreeGemBtn1, FreeGemBtn2, FreeGemsBtn3;
  // The page tabs and Back, bound by the scene to ClickTower, ClickArchive,
  // ClickShop and BackClick.
  engine::Ref<engine::Button> btn_Tower, btn_Archive, btn_Shop, btn_Back;

  // 1 while a free-gems video started here is waiting for its end.
  static inline int32_t isWatchVideoAds = 0;

  void SetUpWeponsUI();
  void ClickTower();
  void ClickArchive();
  void ClickShop();
  void ClickButtonUpgradeMachineTower() { BuyStar(1); }
  void ClickButtonUpgradeIceTower() { BuyStar(2); }
  void ClickButtonUpgradeLaserTower() { BuyStar(3); }
  void ClickButtonUpgradeVoltageTower() { BuyStar(4); }
  void ClickButtonUpgradeReaperTower() { BuyStar(5); }
  void ClickButtonUpgradeToxicTower() { BuyStar(6); }
  void ClickButtonUpgradeCanonTower() { BuyStar(7); }
  void ClickButtonUpgradeTobberTower() { BuyStar(8); }
  void ClickButtonUpgradeTeslaTower() { BuyStar(9); }
  void ClickButtonUpgradeMissionTower() { BuyStar(10); }
  void BackClick();
  void VideoAds();
  void VideoAdsCallBack();
  engine::Routine LoadMainScene();

  // The buy handler of tower kind 1..10, as the scene binds it.
  using Handler = void (SceneShopController::*)();
  static Handler BuyHandler(int kind);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // One buy handler: the kind's row of the star table.
  void BuyStar(int kind);
  void ShowPage(int page, engine::Color labelColor);
};

}  // namespace vornhold
