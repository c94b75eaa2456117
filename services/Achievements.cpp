/*
 * Builds the achievements page from the `achi` list at its first opening and pops its panels in at
 * each opening. UpdateAchi groups the goals by what the store says of them, and
 * Instantiate_itemAchi spawns a row for a goal and lets AchiementItem fill it. Start finds the
 * manager that OnClickBack later calls on.
 */
#include "services/Achievements.h"

#include "battle/GameManagerBehavior.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "flow/PopIn.h"
#include "services/AchiementItem.h"

namespace vornhold {

void Achievements::Start() {
  if (btn_Back) engine::AddClickListener(*btn_Back, *this, &Achievements::OnClickBack);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
}

void Achievements::OnEnable() {
  // Rows are not rebuilt at later openings, so a goal claimed meanwhile keeps its place until the
  // page is built anew.
  if (count == 0) {
    UpdateAchi();
    count = 1;
  }
  if (panel_Achievements) PopIn(*panel_Achievements, kPopInSeconds);
  if (panel_Scroll) PopIn(*panel_Scroll, kPopInSeconds);
}

void Achievements::UpdateAchi() {
  const engine::ProgressStore& store = engine().store();
  // The claim mark is keyed by the goal's position in `achi`, so reordering the list would hand
  // existing marks to other goals.
  auto claimed = [&](size_t i) { return store.GetInt(keys::AchiKey(static_cast<int>(i))); };
  auto reached = [&](size_t i) { return store.GetInt(achi[i].key) >= achi[i].totalProgress; };
  // Each pass keeps the list's own order. With goal 0 claimed, 1 in progress and 2 reached, the
  // rows are spawned as 2, 1, 0.
  for (size_t i = 0; i < achi.size(); ++i)
    if (claimed(i) == 0 && reached(i)) Instantiate_itemAchi(static_cast<int32_t>(i));
  for (size_t i = 0; i < achi.size(); ++i)
    if (claimed(i) == 0 && !reached(i)) Instantiate_itemAchi(static_cast<int32_t>(i));
  // Only an exact 1 counts as claimed here; any other mark leaves the goal
  // off the page, as the two passes above have it too.
  for (size_t i = 0; i < achi.size(); ++i)
    if (claimed(i) == 1) Instantiate_itemAchi(static_cast<int32_t>(i));
}

void Achievements::Instantiate_itemAchi(int32_t i) {
  if (!AchievementItem || i < 0 || static_cast<size_t>(i) >= achi.size()) return;
  const Achievement& a = achi[static_cast<size_t>(i)];
  engine::GameObject& item = engine().pool().Spawn(*AchievementItem, panel_AchiScroll.get());
  if (auto* row = item.GetComponent<AchiementItem>()) {
    row->SetValueAchi(i, a.infor1, a.infor2, a.key, a.totalProgress, a.money);
    // Has to follow SetValueAchi, which writes infor1 as the title; a goal with a name of its own
    // replaces it here.
    if (!a.name.empty() && row->text_Name) row->text_Name->Say(engine::Tr(a.name));
  }
}

void Achievements::OnClickBack() {
  if (GameManagerBehavior* manager = gameManager.get())
    manager->StartCoroutine(manager->LoadDataGame());
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  if (panel_Achievements) panel_Achievements->SetActive(false);
}

void Achievements::Inspect(engine::Inspector& in) {
  in("btn_Back", btn_Back);
  in("panel_Achievements", panel_Achievements);
  in("panel_Scroll", panel_Scroll);
  in("panel_AchiScroll", panel_AchiScroll);
  in("achi", achi);
  in("count", count);
  in("gameManager", gameManager);
}

}  // namespace vornhold
