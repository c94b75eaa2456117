#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace vornhold {

// The information panel: an enemy page and a tower page behind a tab strip.
// It grows into place when shown, then the tab strip slides in from the left
// and the pages from above; Back hides it and shows the screen it covers.
class Infor : public engine::Component {
  VH_COMPONENT(Infor)
 public:
  static constexpr float kGrowFrom = 1.5f;
  static constexpr float kGrowSeconds = 0.7f;
  static constexpr float kButtonSlideSeconds = 0.3f;
  static constexpr float kScrollSlideSeconds = 0.6f;

  engine::Ref<engine::Button> btn_Back, btn_EnemyOff, btn_EnemyOn, btn_TowerOff, btn_TowerOn;
  engine::Ref<engine::GameObject> panel_Enemy, panel_Tower;
  engine::Ref<engine::GameObject> panel_infor;
  engine::Ref<engine::GameObject> panel_Show;  // the screen to return to
  engine::Ref<engine::GameObject> panel_Button, panel_Scroll;
  engine::Vec2 posIn{0, 0};
  engine::Vec2 posOutButton{-125, 0};
  engine::Vec2 posOutScroll{0, 800};

  void OnClickBack();
  void OnClickEnemy();
  void OnClickTower();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void ShowPage(bool enemies);
};

}  // namespace vornhold
