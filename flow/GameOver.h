#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The defeat panel. The level state slides it in and activates it when the
// base falls; a defeat settles nothing, it only plays its sound and
// animation. Finish goes back to "GameMenu" through the gates, with an ad
// draw over 3.
class GameOver : public engine::Component {
  VH_COMPONENT(GameOver)
 public:
  engine::Ref<engine::Button> btn_Finish;
  engine::Ref<engine::GameObject> panel_victory;
  engine::Ref<engine::Animator> LoseAnimator;
  // Where Finish goes: a level tried from the editor goes back to it.
  std::string homeScene = "GameMenu";

  void ShowLoseAnimaton();
  void OnclickFinish();
  engine::Routine LoadHome();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool leaving_ = false;  // Finish was pressed: the way home is under way
};

}  // namespace vornhold
