#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The controls over a replay being watched: pause, x1, x2 and x4, and exit, with a line saying
// what plays. Only the player's own clicks and keys reach them; the replay plays the game
// underneath (see engine::EventSystem::SetOverlay). Space pauses and Escape leaves too.
class ReplayControls : public engine::Component {
  VH_COMPONENT(ReplayControls)
 public:
  engine::Ref<engine::Button> btn_Pause, btn_Speed1, btn_Speed2, btn_Speed4, btn_Exit;
  engine::Ref<engine::Text> text_Status, text_Pause;

  void OnclickPause();
  void OnclickSpeed(int32_t speed);
  void OnclickExit();
  // Shows the speed, the pause and the end as they stand.
  void Refresh();
  // Binds the buttons, at once: the controls come up between two ticks, and the first click may
  // come in the next one, before a Start would.
  void Wire();

  void Inspect(engine::Inspector& in) override;

 protected:
  // Runs while the replay plays; a paused one is refreshed by the clicks that change it.
  void Update() override { Refresh(); }
};

}  // namespace vornhold
