#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

// The title's offer to go on with the level the game was closed or killed in: "Continue level
// N" and a button that drops it; or, when that level can no longer be continued, why.
class ContinueLevel : public engine::Component {
  VH_COMPONENT(ContinueLevel)
 public:
  engine::Ref<engine::GameObject> panel_Continue;  // the two buttons
  engine::Ref<engine::Button> btn_Continue, btn_Discard;
  engine::Ref<engine::Text> text_Continue;  // the Continue button's caption
  engine::Ref<engine::Text> text_Notice;    // why the level cannot be continued

  void OnclickContinue();
  void OnclickDiscard();
  // Shows what the records offer now.
  void Refresh();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace vornhold
