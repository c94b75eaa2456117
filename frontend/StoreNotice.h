#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vornhold {

// A strip at the top of the screen that tells the player when their progress could not be
// loaded or saved (a full disk, a file they may not write), so a lost win is never a silent
// surprise. It rides on the transition canvas, which outlives every scene, shows each new
// notice of the store for `showSeconds` of real time, and takes no touches.
class StoreNotice : public engine::Component {
  VH_COMPONENT(StoreNotice)
 public:
  engine::Ref<engine::GameObject> panel;  // shown while a notice is up
  engine::Ref<engine::Text> message;
  float showSeconds = 6;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;

 private:
  int shownCount_ = 0;
  double hideAt_ = 0;
};

}  // namespace vornhold
