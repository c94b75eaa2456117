#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The battle toolbar: shows the palette entries of the loadout and switches
// the game speed (double, normal, pause) and the settings page.
class Control_PlayGame : public engine::Component {
  VH_COMPONENT(Control_PlayGame)
 public:
  engine::Ref<engine::Button> btn_x2, btn_x1, btn_pause, btn_play, btn_Setting;
  engine::Ref<engine::GameObject> panel_Setting;
  // Palette entry of catalogue tower k at index k - 1.
  std::vector<engine::Ref<engine::GameObject>> Gun_play;

  void OnclickButtonX2();
  void OnclickButtonX1();
  void OnclickButtonPause();
  void OnclickButtonPlay();
  void OnclickButtonSetting();
  // Hides the speed buttons for the end of the level.
  void FinishGame();

  // The catalogue number of one loadout character: "a" is 10, a digit its
  // value, anything else 0 (an empty position).
  static int LoadoutNumber(char c);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Press(const engine::Ref<engine::Button>& show, const engine::Ref<engine::Button>& hideA,
             const engine::Ref<engine::Button>& hideB, float timeScale);
};

}  // namespace vornhold
