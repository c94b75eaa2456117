/*
 * Builds the popup of a level's kept replays and starts the one picked. Open spawns a row per
 * ReplayCard, in the order LevelRecords returns them, and each row's button carries its card's id
 * back to Watch. Watch then either closes the popup and hides the grade chooser, or leaves both up
 * and shows the reason it was given.
 */
#include "frontend/ReplayList.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "flow/PopIn.h"
#include "frontend/LevelRecords.h"
#include "frontend/ReplayRow.h"
#include "frontend/ReplayWords.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

}  // namespace

// The stored level counts from 0 and Open counts from 1: a stored 2 lists level 3.
void ReplayList::OnclickReplays() {
  Click();
  // The map's level button stored the level it opened the chooser for.
  Open(engine().store().GetInt(keys::kLevel) + 1);
}

void ReplayList::Open(int32_t listed) {
  level = listed;
  // The rows of the former opening go first, or they would stay mixed in with the new ones.
  if (engine::GameObject* rows = panel_Rows.get()) {
    for (auto& row : rows->children()) engine().Destroy(*row);
  }
  const LevelRecords* records = engine().service<LevelRecords>();
  // Without the service the list is empty, so the popup opens with text_Empty shown.
  const std::vector<ReplayCard> cards =
      records ? records->Replays(listed) : std::vector<ReplayCard>();
  for (const ReplayCard& card : cards) {
    if (!ReplayRowTemplate || !panel_Rows) break;
    engine::GameObject& object = engine().pool().Spawn(*ReplayRowTemplate, panel_Rows.get());
    auto* row = object.GetComponent<ReplayRow>();
    if (!row) continue;
    row->Show(card);
    // The id is copied into the listener because `cards` is gone once Open returns.
    if (row->btn_Watch)
      row->btn_Watch->onClick.AddListener([self = engine::Ref<ReplayList>(this), id = card.id] {
        if (ReplayList* list = self.get()) list->Watch(id);
      });
  }
  if (text_Title) text_Title->Say(replay_words::ReplaysOfLevel(listed));
  if (text_Empty) text_Empty->gameObject().SetActive(cards.empty());
  // A refusal left from an earlier Watch must not show in a fresh list.
  if (text_Notice) text_Notice->gameObject().SetActive(false);
  if (panel_Replays) panel_Replays->SetActive(true);
  if (panel_Box) PopIn(*panel_Box, kPopInSeconds);
}

void ReplayList::OnclickClose() {
  Click();
  if (panel_Replays) panel_Replays->SetActive(false);
}

void ReplayList::Watch(const std::string& id) {
  Click();
  LevelRecords* records = engine().service<LevelRecords>();
  // An empty message means the replay will play; a missing service gets a refusal of its own, so
  // both failures take the same way below.
  const engine::Message refusal =
      records ? records->Watch(id) : engine::Tr("There are no replays in this game");
  if (refusal.empty()) {
    if (panel_Replays) panel_Replays->SetActive(false);
    if (panel_Grade) HideByScale(*panel_Grade);
    return;
  }
  if (text_Notice) {
    text_Notice->Say(refusal);
    text_Notice->gameObject().SetActive(true);
  }
}

void ReplayList::Inspect(engine::Inspector& in) {
  in("btn_Replays", btn_Replays);
  in("panel_Replays", panel_Replays);
  in("panel_Box", panel_Box);
  in("panel_Rows", panel_Rows);
  in("panel_Grade", panel_Grade);
  in("text_Title", text_Title);
  in("text_Empty", text_Empty);
  in("text_Notice", text_Notice);
  in("btn_Close", btn_Close);
  in("level", level);
}

}  // namespace vornhold
