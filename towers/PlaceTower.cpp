/*
 * Turns a tap on a build spot into opening or closing the upgrade and sell panel. The flag
 * delPrefabUpSell lives on the shared Control, so a tap on one spot also closes a panel opened
 * from another. Opening fills the button labels from the spot's TowerData, spawns the range ring
 * and moves the panel over the tower's UI element.
 */
#include "towers/PlaceTower.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/TowerData.h"

namespace vornhold {

void PlaceTower::remove() {
  if (engine::GameObject* ring = choose_tower.get()) engine().Destroy(*ring);
}

void PlaceTower::OnMouseUpAsButton() {
  Control* control = Control::instance.get();
  if (!control) return;
  // The closing tap ends here: it neither selects this spot nor opens its panel, which takes a
  // second tap.
  if (control->delPrefabUpSell) {
    control->RemovePre_Choose();
    if (engine::GameObject* panel = panel_control.get())
      engine().tweens().MoveAnchored(*panel, posIn, 0).SetEase(engine::Ease::OutBack);
    control->delPrefabUpSell = false;
    return;
  }
  // Set before the tower lookup, so an empty spot becomes the selected one too.
  control->index = index;
  TowerData* data = control->TowerDataOn(index);
  if (!data) return;
  const bool last = data->levels.size() > 2 && data->CurrentLevel() == data->levels[2];
  if (last) {
    Control::SetLabel(btn_Uplevel, engine::TrC("tower level", "Max"));
  } else if (const TowerLevel* next = data->getNextLevel()) {
    Control::SetLabel(btn_Uplevel, Control::Price(next->cost));
  }
  if (prefab_ChooseGun) {
    engine::GameObject& ring =
        engine().pool().Spawn(*prefab_ChooseGun, transform().position(), engine::Quat{});
    choose_tower = &ring;
    ring.transform().localScale = {data->radius, data->radius, 1};
  }
  Control::SetLabel(btn_Sell, Control::Price(data->CurrentLevel().sell));
  if (engine::GameObject* panel = panel_control.get()) {
    panel->SetActive(true);
    const auto slot = static_cast<size_t>(index);
    if (slot < control->towerUI.size() && control->towerUI[slot]) {
      if (auto at = engine::PivotScreenPoint(*control->towerUI[slot]))
        engine::MovePivotToScreenPoint(*panel, *at);
    }
  }
  // Set last, so a tap that found no tower leaves the next tap free to open.
  control->delPrefabUpSell = true;
}

void PlaceTower::Inspect(engine::Inspector& in) {
  in("index", index);
  in("posIn", posIn);
  in("btn_Uplevel", btn_Uplevel);
  in("btn_Sell", btn_Sell);
  in("panel_control", panel_control);
  in("prefab_ChooseGun", prefab_ChooseGun);
  in("choose_tower", choose_tower);
}

}  // namespace vornhold
