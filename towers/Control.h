#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/locale/Message.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace vornhold {

class GameManagerBehavior;
class TowerData;

// Builds, upgrades and sells the towers of a level. It owns the build spots,
// their drop slots, the towers standing on them and the tower templates; the
// components on the spots, slots, buttons and palette entries forward the
// player's touches here.
class Control : public engine::Component {
  VH_COMPONENT(Control)
 public:
  static engine::Ref<Control> instance;

  std::vector<engine::Ref<engine::GameObject>> tower;
  std::vector<engine::Ref<engine::GameObject>> towerUI;
  std::vector<engine::Ref<engine::GameObject>> tower_gun;
  std::vector<engine::TemplateRef> prefab_Tower;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::Button> btn_Uplevel;
  engine::Ref<engine::Button> btn_Sell;
  engine::Ref<engine::Button> btn_DoneUp;
  engine::Ref<engine::GameObject> panel_control;
  int32_t index = -1;
  int32_t countTower = -1;
  bool delPrefabUpSell = false;
  engine::Vec2 posIn{};
  engine::Vec2 posOut{};

  void UpLevel();
  bool canPlaceTower() const;
  bool canUpgradeTower() const;
  void RemovePre_Choose();
  void Sell_gun();
  void Onclick_Updone();

  // The tower standing on a spot, or null (a sold tower no longer stands
  // there, even before its destruction completes).
  engine::GameObject* TowerOn(int32_t spot) const;
  TowerData* TowerDataOn(int32_t spot) const;
  // Build price of a tower template: its first level's cost.
  int32_t FirstLevelCost(engine::TemplateRef tpl) const;
  // Re-creates the spots' colliders so they are the topmost touch targets
  // again: the engine hands a touch to the collider created last, and the
  // range areas of towers built since would otherwise take the taps meant for
  // the spots under them.
  void RaiseSpots();

  void Inspect(engine::Inspector& in) override;

  static std::string PriceLabel(int32_t price) { return std::to_string(price) + "$"; }
  static engine::Message Price(int32_t price) {
    return engine::Message::Verbatim(PriceLabel(price));
  }
  static void SetLabel(const engine::Ref<engine::Button>& button, engine::Message words);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ClosePanel();
};

}  // namespace vornhold
