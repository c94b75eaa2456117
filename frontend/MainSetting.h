#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

class GameManagerBehavior;

// The settings page: music, sound, vibration and the build grid (while
// dragging, or always), each an On button drawn over its Off button, and
// the way to the full reset. In a level it holds the battle paused while it
// is open.
class MainSetting : public engine::Component {
  VH_COMPONENT(MainSetting)
 public:
  static constexpr float kPopInSeconds = 0.5f;

  engine::Ref<engine::Button> btn_MusicOn, btn_MusicOff, btn_SoundOn, btn_SoundOff, btn_Back,
      btn_Reset, btn_VibrateOff, btn_VibrateOn, btn_GridOn, btn_GridOff, btn_AlwayOn, btn_AlwayOff;
  engine::Ref<engine::GameObject> panel_Setting;
  engine::Ref<engine::GameObject> panel_Reset;
  engine::Ref<engine::GameObject> panel_Button;
  engine::Ref<engine::GameObject> GridMap;  // the level's grid overlay; none in the menu
  engine::Ref<GameManagerBehavior> gameManager;

  // index 1: the On button was pressed (the setting turns off); 0: the Off one.
  void OnclickMusic(int index);
  void OnclickSound(int index);
  void OnclickVibrate(int index);
  void OnclickGrid(int index);
  void OnclickAlway(int index);
  void OnclickBack();
  void OnclickReset();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool inLevel() const;
  bool resetOpen_ = false;  // the reset dialog was opened from this page
};

}  // namespace vornhold
