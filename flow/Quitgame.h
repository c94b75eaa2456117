#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The exit dialog on its panel `Panel_Quit`: Quit ends the application and
// shows `Panel_AfterQuit` while it closes; Back closes the dialog. "AdsFlag"
// is 0 while the dialog is open and 1 once it is left.
class Quitgame : public engine::Component {
  VH_COMPONENT(Quitgame)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> Quit, Back;
  engine::Ref<engine::GameObject> Panel_DialogQuit;
  engine::Ref<engine::GameObject> Panel_Quit;
  engine::Ref<engine::GameObject> Panel_AfterQuit;

  void Onclick_Quit();
  void Onclick_Back();
  void OnClick();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace vornhold
