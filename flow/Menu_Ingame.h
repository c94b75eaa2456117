#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The in-level menu on its panel `panel_menu`: it pops in and then pauses the
// battle; Resume, Settings, Replay and Exit each bring the time scale back
// to 1 first.
class Menu_Ingame : public engine::Component {
  VH_COMPONENT(Menu_Ingame)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> btn_Exit, btn_Setting, btn_Resume, btn_Replay;
  engine::Ref<engine::GameObject> panel_menu;
  engine::Ref<engine::GameObject> panel_Setting;
  engine::Ref<engine::GameObject> panel_Dialog;
  // Where Exit goes: a level tried from the editor goes back to it.
  std::string homeScene = "GameMenu";

  void OnclickButtonResume();
  void OnclickButtonSetting();
  void OnclickButtonReplay();
  void OnclickButtonExit();
  engine::Routine LoadHome();
  // The level ended while the menu was open (in the half second of its
  // pop-in): it closes as Resume would, without the click, so the end panel
  // is what the player sees and answers.
  void CloseForTheEnd();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void CloseDialog();
};

}  // namespace vornhold
