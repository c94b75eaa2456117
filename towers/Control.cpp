/*
 * Turns the selected spot `index` and the chosen template `countTower` into a build, an upgrade or
 * a sale, and keeps the money, button labels and panel in step. `tower`, `towerUI` and `tower_gun`
 * run parallel: one spot number reads the spot, its drop slot and the tower built there. The
 * selection has to be set before UpLevel or Sell_gun runs, since neither takes arguments. UpLevel
 * relies on the checks in canPlaceTower and canUpgradeTower when it then uses the lists.
 */
#include "towers/Control.h"

#include "battle/GameManagerBehavior.h"
#include "core/Counters.h"
#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Text.h"
#include "towers/PlaceTower.h"
#include "towers/ShootEnemies.h"
#include "towers/Slot.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"

namespace vornhold {

engine::Ref<Control> Control::instance;

namespace {

// Every panel move here is immediate; the ease only matters to a tween that
// takes time, and is kept so a designer who gives one a duration gets it.
void MovePanel(engine::Engine& engine, const engine::Ref<engine::GameObject>& panel,
               engine::Vec2 to) {
  if (engine::GameObject* p = panel.get())
    engine.tweens().MoveAnchored(*p, to, 0).SetEase(engine::Ease::OutBack);
}

// Gives null for a number outside the list, so the -1 of an empty selection needs no separate test
// at the callers.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t i) {
  if (i < 0 || i >= static_cast<int32_t>(list.size())) return nullptr;
  return list[static_cast<size_t>(i)].get();
}

}  // namespace

void Control::SetLabel(const engine::Ref<engine::Button>& button, engine::Message words) {
  if (!button) return;
  if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true))
    label->Say(std::move(words));
}

void Control::Start() {
  instance = this;
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  if (btn_Uplevel) btn_Uplevel->onClick.AddListener([this] { Onclick_Updone(); });
  // Resized only when too short, so towers already entered stay. UpLevel writes to this list after
  // checking `index` against `tower` alone, which needs it at least as long.
  if (tower_gun.size() < tower.size()) tower_gun.resize(tower.size());
  RaiseSpots();
}

void Control::OnDestroy() {
  // Another Control may have become the instance since; its entry must survive the end of this
  // one.
  if (instance == this) instance = nullptr;
}

engine::GameObject* Control::TowerOn(int32_t spot) const {
  engine::GameObject* t = At(tower_gun, spot);
  if (!t || t->pendingDestroy() || !t->activeSelf()) return nullptr;
  return t;
}

TowerData* Control::TowerDataOn(int32_t spot) const {
  engine::GameObject* t = TowerOn(spot);
  return t ? t->GetComponentInChildren<TowerData>(true) : nullptr;
}

int32_t Control::FirstLevelCost(engine::TemplateRef tpl) const {
  const auto* catalog = engine().service<TowerCatalog>();
  const TowerSpec* spec = tpl && catalog ? catalog->FindTower(tpl->name()) : nullptr;
  // A template nobody priced can never be afforded.
  return spec ? spec->levels[0].cost : INT32_MAX;
}

bool Control::canPlaceTower() const {
  if (index < 0 || index >= static_cast<int32_t>(tower.size())) return false;
  if (countTower < 0 || countTower >= static_cast<int32_t>(prefab_Tower.size())) return false;
  if (TowerOn(index) || !gameManager) return false;
  // Money equal to the price is enough: 200 buys a tower costing 200 and leaves 0. The range
  // checks come first because `prefab_Tower` is indexed here without one.
  return gameManager->MONEY() >= FirstLevelCost(prefab_Tower[static_cast<size_t>(countTower)]);
}

bool Control::canUpgradeTower() const {
  TowerData* data = TowerDataOn(index);
  if (!data || !gameManager) return false;
  const TowerLevel* next = data->getNextLevel();
  return next && gameManager->MONEY() >= next->cost;
}

// A build is tried first; canPlaceTower refuses an occupied spot, so a standing tower leads to the
// upgrade branch. When neither is possible no money moves, but the steps after the branches still
// run: the spot's remove() and the sell label.
void Control::UpLevel() {
  SoundManager* sound = SoundManager::instance.get();
  if (canPlaceTower()) {
    if (sound) sound->BuildGunSound();
    engine::GameObject& spot = *At(tower, index);
    engine::GameObject& built =
        engine().pool().Spawn(*prefab_Tower[static_cast<size_t>(countTower)],
                              spot.transform().position(), engine::Quat{});
    tower_gun[static_cast<size_t>(index)] = &built;
    if (TowerData* data = built.GetComponentInChildren<TowerData>(true)) {
      gameManager->MONEY(gameManager->MONEY() - data->CurrentLevel().cost);
      if (const TowerLevel* next = data->getNextLevel()) SetLabel(btn_Uplevel, Price(next->cost));
    }
    RaiseSpots();
  } else if (canUpgradeTower()) {
    if (sound) sound->UpGradeSound();
    engine::GameObject* built = TowerOn(index);
    TowerData* data = TowerDataOn(index);
    if (auto* shooter = built->GetComponent<ShootEnemies>()) shooter->Rotation_gun(-1);
    // The level rises before the payment, so CurrentLevel is the level just bought and its cost
    // the one canUpgradeTower compared. With 500 in hand and a next level at 180, 320 remain;
    // paying first would charge the old level's cost.
    data->increaseLevel();
    gameManager->MONEY(gameManager->MONEY() - data->CurrentLevel().cost);
    // The size test keeps levels[2] from being read on a tower with fewer than three levels. The
    // third level counts as the top here, so the button shows a word instead of a price.
    if (data->levels.size() > 2 && data->CurrentLevel() == data->levels[2]) {
      SetLabel(btn_Uplevel, engine::TrC("tower level", "Max"));
      if (btn_DoneUp) btn_DoneUp->gameObject().SetActive(false);
    } else if (const TowerLevel* next = data->getNextLevel()) {
      SetLabel(btn_Uplevel, Price(next->cost));
    }
    ClosePanel();
  }
  if (engine::GameObject* spot = At(tower, index)) {
    if (auto* place = spot->GetComponent<PlaceTower>()) place->remove();
  }
  if (TowerData* data = TowerDataOn(index)) SetLabel(btn_Sell, Price(data->CurrentLevel().sell));
}

void Control::RemovePre_Choose() {
  if (index == -1) return;
  if (engine::GameObject* spot = At(tower, index)) {
    if (auto* place = spot->GetComponent<PlaceTower>()) place->remove();
  }
}

void Control::Sell_gun() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->SellGunSound();
  engine::GameObject* built = TowerOn(index);
  TowerData* data = TowerDataOn(index);
  if (!built || !data || !gameManager) return;
  gameManager->MONEY(SaturatingAdd(gameManager->MONEY(), data->CurrentLevel().sell));
  engine().pool().Recycle(*built);
  ClosePanel();
  RemovePre_Choose();
  // DragHandeler::OnDrag treats a slot that holds an item as occupied. If the item stayed, the
  // sold tower's spot would go on showing red to the next drag.
  if (engine::GameObject* slot = At(towerUI, index)) {
    if (auto* s = slot->GetComponent<Slot>(); s && s->item()) engine().pool().Recycle(*s->item());
  }
}

// The upgrade and the sale act on the press and send the panel away, so a
// finger lets go over the field, not over the button whose release closes
// the panel: the panel counts as closed as soon as it goes, or the next tap
// on a tower would only close a panel no longer there.
void Control::ClosePanel() {
  MovePanel(engine(), panel_control, posOut);
  delPrefabUpSell = false;
}

void Control::Onclick_Updone() {
  RemovePre_Choose();
  MovePanel(engine(), panel_control, posOut);
  delPrefabUpSell = false;
}

void Control::Update() {
  // Money can change while a spot stays selected, so the button is matched to it every frame; on
  // an empty spot canUpgradeTower is false and hides it.
  if (index != -1 && btn_DoneUp) btn_DoneUp->gameObject().SetActive(canUpgradeTower());
}

void Control::RaiseSpots() {
  for (const engine::Ref<engine::GameObject>& spot : tower) {
    if (!spot) continue;
    if (auto* collider = spot->GetComponent<engine::Collider2D>()) collider->Refresh();
  }
}

void Control::Inspect(engine::Inspector& in) {
  in("tower", tower);
  in("towerUI", towerUI);
  in("tower_gun", tower_gun);
  in("prefab_Tower", prefab_Tower);
  in("gameManager", gameManager);
  in("btn_Uplevel", btn_Uplevel);
  in("btn_Sell", btn_Sell);
  in("btn_DoneUp", btn_DoneUp);
  in("panel_control", panel_control);
  in("index", index);
  in("countTower", countTower);
  in("delPrefabUpSell", delPrefabUpSell);
  in("posIn", posIn);
  in("posOut", posOut);
}

}  // namespace vornhold
