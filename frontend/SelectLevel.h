#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The level map: it opens the levels up to "CountLevelPass", shows the star
// total, and leads from a level button through the grade chooser to the
// loadout, and to the settings, achievements, upgrade shop, leaderboards and
// exit dialog.
class SelectLevel : public engine::Component {
  VH_COMPONENT(SelectLevel)
 public:
  static constexpr float kChooserPopSeconds = 0.5f;
  static constexpr float kChooserPopScale = 1.1f;

  engine::Ref<engine::Button> btn_Setting, btn_Easy, btn_Medium, btn_Hard, btn_Achievement,
      btn_Exit, btn_Upgrade, btn_Ranking;
  std::vector<engine::Ref<engine::Button>> btn_Level;  // levels 0 to 19
  // The object of each level that shows it as open; only ever activated.
  std::vector<engine::Ref<engine::GameObject>> panel_Level;
  engine::Ref<engine::GameObject> panelStart;  // the grade chooser, shown by scale
  engine::Ref<engine::GameObject> panel_PickGun;
  engine::Ref<engine::GameObject> panel_Setting;
  engine::Ref<engine::GameObject> panel_Achievement;
  engine::Ref<engine::GameObject> Panel_Exit;
  engine::Ref<engine::Text> text_TotalStar;
  bool isClick = false;

  void OnclickButtonSetting();
  void OnclickButtonLevel(int index);
  void OnclickButtonEasy();
  void OnclickButtonMedium();
  void OnclickButtonHard();
  void OnclickButtonAchievement();
  void OnclickButtonUpgrade();
  void OnclickButtonRanking();
  void Back_Escape();
  void OnClickExit();
  void OnclickFreeMONEY();
  engine::Routine LoadUpgrade();

  // The settings button's own ad draw once r (1..4) is drawn: 2 shows the
  // interstitial, 1 a video on placement "video", 3 and 4 nothing.
  static void ShowSettingsAd(engine::Engine& engine, int32_t r);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ChooseGrade(int32_t grade);
};

}  // namespace vornhold
