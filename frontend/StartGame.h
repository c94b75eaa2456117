#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The title panel: it slides in to `posIn`; Start slides it out to `posOut`
// and opens the level map once it has left.
class StartGame : public engine::Component {
  VH_COMPONENT(StartGame)
 public:
  static constexpr float kLeaveSeconds = 1.0f;

  engine::Ref<engine::GameObject> panelStart;
  engine::Ref<engine::GameObject> panelMap;
  engine::Vec2 posIn{0, 0};
  engine::Vec2 posOut{0, 350};
  float duration = 1;
  // Start and More each carry an audio source with their clip.
  engine::Ref<engine::Button> btn_Start, btn_More, btn_Setting;

  void LoadButton();
  void OnclickButtonStart();
  void OnclickButtonMore();
  void OnclickButtonSetting();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
};

}  // namespace vornhold
