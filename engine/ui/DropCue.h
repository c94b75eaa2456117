#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;
class Text;

// Answers a drop of the number shown by `watched` (the base's health): the
// `flash` image is tinted `flashColor` and fades back over `seconds`, and
// `popup` shows the loss ("−1") while it rises `riseUnits` canvas units and
// fades. Rises are ignored, and so is whatever the label shows first.
class DropCue : public Component {
  VH_COMPONENT(DropCue)
 public:
  Ref<Text> watched;
  Ref<Image> flash;
  Ref<Text> popup;
  Color flashColor{1, 0.25f, 0.2f, 1};
  float seconds = 0.9f;
  float riseUnits = 48;

  void Inspect(Inspector& in) override;

 protected:
  void Update() override;

 private:
  bool seen_ = false;
  long last_ = 0;
  float left_ = 0;  // seconds of the running cue
  Color flashRest_{1, 1, 1, 1};
  Vec2 popupRest_;
};

}  // namespace engine
