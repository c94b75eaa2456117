/*
 * Handles the level map's buttons and turns stored progress into what the map shows. Start counts
 * the first visit and binds the buttons; OnEnable reads the store afresh each time the map is
 * enabled. Choosing a battle takes two steps: a level button writes kLevel and pops up the grade
 * chooser, then a grade button writes kGrade, hides the chooser and brings up panel_PickGun. The
 * choice leaves this code as those two store entries. Unset buttons, panels and labels are
 * skipped, so a scene may leave some of them out.
 */
#include "frontend/SelectLevel.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/AdDraw.h"
#include "flow/GateTransition.h"
#include "flow/PopIn.h"
#include "services/DataManager.h"
#include "services/LeaderboardController.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

// Nothing here switches these panels off again.
void Activate(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

}  // namespace

void SelectLevel::Start() {
  // The shop's initial values and the settings defaults look at the counter
  // while it is still 0 on the first visit; from here on they see 1.
  if (DataManager* data = DataManager::Instance(); data && data->CheckTutorial() == 0)
    data->AddCheckTutorial(1);

  const engine::Ref<SelectLevel> self(this);
  // Each handler is copied into its listener together with `self`, which is looked up at the time
  // of the click, so a press does nothing once the reference no longer yields the component.
  auto bind = [&self](const engine::Ref<engine::Button>& button, auto handler) {
    if (button)
      button->onClick.AddListener([self, handler] {
        if (SelectLevel* s = self.get()) handler(*s);
      });
  };
  bind(btn_Easy, [](SelectLevel& s) { s.OnclickButtonEasy(); });
  bind(btn_Medium, [](SelectLevel& s) { s.OnclickButtonMedium(); });
  bind(btn_Hard, [](SelectLevel& s) { s.OnclickButtonHard(); });
  bind(btn_Setting, [](SelectLevel& s) { s.OnclickButtonSetting(); });
  bind(btn_Exit, [](SelectLevel& s) { s.OnClickExit(); });
  for (size_t i = 0; i < btn_Level.size(); ++i) {
    // A copy for each turn of the loop: the handler runs long after `i` is gone, so it must hold
    // the value itself.
    const int index = static_cast<int>(i);
    bind(btn_Level[i], [index](SelectLevel& s) { s.OnclickButtonLevel(index); });
  }
  bind(btn_Achievement, [](SelectLevel& s) { s.OnclickButtonAchievement(); });
  bind(btn_Upgrade, [](SelectLevel& s) { s.OnclickButtonUpgrade(); });
  bind(btn_Ranking, [](SelectLevel& s) { s.OnclickButtonRanking(); });
}

void SelectLevel::OnEnable() {
  if (panelStart) HideByScale(*panelStart);
  const engine::ProgressStore& store = engine().store();
  // An edited file may hold any number: below 0 still opens the first level.
  const int32_t open = std::max(store.GetInt(keys::kCountLevelPass), 0);
  // The count of levels won is also the index of the next one to play: with 3 won, panels 0 to 3
  // open. The signed 64-bit cast makes an empty list give -1, so the loop does not run, where an
  // unsigned size() - 1 would wrap to a huge number.
  const auto last = std::min<int64_t>(open, static_cast<int64_t>(panel_Level.size()) - 1);
  for (int64_t i = 0; i <= last; ++i) Activate(panel_Level[static_cast<size_t>(i)]);
  // "X" is the sign of a count here ("X 12" stars), the same in every language.
  if (text_TotalStar)
    text_TotalStar->Say(
        engine::Message::Name("X " + std::to_string(store.GetInt(keys::kStarCount))));
}

void SelectLevel::OnclickButtonLevel(int index) {
  Click();
  if (panelStart) PopIn(*panelStart, kChooserPopSeconds, kChooserPopScale);
  engine().store().SetInt(keys::kLevel, index);
}

// Shared by the three grade buttons: 1 is easy, 2 medium, 3 hard. The level is not passed in, as
// the click that brought up the chooser has stored it.
void SelectLevel::ChooseGrade(int32_t grade) {
  Click();
  Activate(panel_PickGun);
  if (panelStart) HideByScale(*panelStart);
  engine().store().SetInt(keys::kGrade, grade);
}

void SelectLevel::OnclickButtonEasy() {
  ChooseGrade(1);
}
void SelectLevel::OnclickButtonMedium() {
  ChooseGrade(2);
}
void SelectLevel::OnclickButtonHard() {
  ChooseGrade(3);
}

void SelectLevel::OnclickButtonSetting() {
  Click();
  Activate(panel_Setting);
  // The draw is made here and the choice in ShowSettingsAd, whose branch therefore depends on r
  // alone.
  ShowSettingsAd(engine(), engine().random().RangeInclusive(1, 4));
}

void SelectLevel::ShowSettingsAd(engine::Engine& engine, int32_t r) {
  if (r == 2) {
    ShowInterstitialAd(engine);
  } else if (r == 1) {
    ShowVideoAd(engine);
  }
}

void SelectLevel::OnclickButtonAchievement() {
  Click();
  Activate(panel_Achievement);
}

void SelectLevel::OnclickButtonUpgrade() {
  if (isClick) return;
  Click();
  StartCoroutine(LoadUpgrade());
}

engine::Routine SelectLevel::LoadUpgrade() {
  return GateTransition(engine(), SceneTarget::Named("Upgrade"));
}

void SelectLevel::OnclickButtonRanking() {
  Click();
  // Looked up on each press rather than kept in a field; where none is found, the press does no
  // more than click and log.
  if (auto* leaderboard = engine().FindObjectOfType<LeaderboardController>())
    leaderboard->ShowLeaderBoard();
  spdlog::debug("Clicked Ranking");
}

void SelectLevel::OnClickExit() {
  ShowVideoAd(engine());
  Click();
  Activate(Panel_Exit);
}

// Opens the same dialog as OnClickExit, but without the click sound or the video ad.
void SelectLevel::Back_Escape() {
  Activate(Panel_Exit);
}

void SelectLevel::OnclickFreeMONEY() {
  Click();
}

void SelectLevel::Inspect(engine::Inspector& in) {
  in("btn_Setting", btn_Setting);
  in("btn_Easy", btn_Easy);
  in("btn_Medium", btn_Medium);
  in("btn_Hard", btn_Hard);
  in("btn_Achievement", btn_Achievement);
  in("btn_Exit", btn_Exit);
  in("btn_Upgrade", btn_Upgrade);
  in("btn_Ranking", btn_Ranking);
  in("btn_Level", btn_Level);
  in("panel_Level", panel_Level);
  in("panelStart", panelStart);
  in("panel_PickGun", panel_PickGun);
  in("panel_Setting", panel_Setting);
  in("panel_Achievement", panel_Achievement);
  in("Panel_Exit", Panel_Exit);
  in("text_TotalStar", text_TotalStar);
  in("isClick", isClick);
}

}  // namespace vornhold
