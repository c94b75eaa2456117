/*
 * Keeps the title's offer in step with the level records. Refresh asks the records anew each time,
 * and the buttons change the records first and refresh afterwards, so no copy of the offer is held
 * here. Without the records service both the offer and the notice stay hidden.
 */
#include "frontend/ContinueLevel.h"

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "frontend/LevelRecords.h"
#include "frontend/ReplayWords.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

}  // namespace

void ContinueLevel::Start() {
  if (btn_Continue) engine::AddClickListener(*btn_Continue, *this, &ContinueLevel::OnclickContinue);
  if (btn_Discard) engine::AddClickListener(*btn_Discard, *this, &ContinueLevel::OnclickDiscard);
  Refresh();
}

void ContinueLevel::Refresh() {
  const LevelRecords* records = engine().service<LevelRecords>();
  const auto unfinished = records ? records->Unfinished() : std::nullopt;
  if (panel_Continue) panel_Continue->SetActive(unfinished.has_value());
  if (unfinished && text_Continue)
    text_Continue->Say(replay_words::ContinueLevel(unfinished->level));
  const engine::Message notice = records ? records->notice() : engine::Message();
  if (text_Notice) {
    text_Notice->Say(notice);
    // The notice gives way to an offer, so the two are never up together, and an empty notice
    // leaves no blank text object active.
    text_Notice->gameObject().SetActive(!unfinished && !notice.empty());
  }
}

void ContinueLevel::OnclickContinue() {
  Click();
  LevelRecords* records = engine().service<LevelRecords>();
  if (!records) return;
  records->Continue();
  // Gone either way: the level is on its way, or the reason now stands in its place.
  Refresh();
  // Hidden after Refresh, which would show the panel again if the records still list the level as
  // unfinished.
  if (panel_Continue) panel_Continue->SetActive(false);
}

void ContinueLevel::OnclickDiscard() {
  Click();
  if (LevelRecords* records = engine().service<LevelRecords>()) records->Discard();
  Refresh();
}

void ContinueLevel::Inspect(engine::Inspector& in) {
  in("panel_Continue", panel_Continue);
  in("btn_Continue", btn_Continue);
  in("btn_Discard", btn_Discard);
  in("text_Continue", text_Continue);
  in("text_Notice", text_Notice);
}

}  // namespace vornhold
