#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

class LevelEditor;

// The verdict of the saved file, as the simulator gave it: each grade won or
// lost by the built-in player and without towers, with the health and money
// left, and the warnings. It says so when the level has changed since the
// save, and while the simulator is still at it.
class VerdictPanel : public engine::Component {
  VH_COMPONENT(VerdictPanel)
 public:
  engine::Ref<LevelEditor> editor;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text_State;
  std::vector<engine::Ref<engine::Text>> text_WithTowers, text_WithoutTowers;  // Easy first
  engine::Ref<engine::Text> text_Warnings;
  engine::Ref<engine::Button> btn_Again, btn_Close;

  void Open();
  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override { Refresh(); }
};

}  // namespace content
