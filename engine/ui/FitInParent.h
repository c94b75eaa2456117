#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Shrinks its object, never grows it past `maxScale`, until its rectangle fits
// inside its parent's less `margin` at the left and right (x) and at the top
// and bottom (y). A screen laid out on the
// 1280x720 reference keeps its proportions, whole, on a 4:3 screen and in the
// 4:3 band of a portrait one, and stays as laid out on anything wider.
//
// It owns its object's scale: what pops in or shrinks away by scale sits
// below it. It scales about its own pivot, so a centred object stays centred.
class FitInParent : public Component {
  VH_COMPONENT(FitInParent)
 public:
  Vec2 margin{12, 12};  // canvas units kept free at each edge of the parent
  float maxScale = 1;

  // Sets the scale now.
  void Fit();

  void Inspect(Inspector& in) override;

 protected:
  // Also on enabling: a page opened in a click is drawn in that same frame.
  void OnEnable() override { Fit(); }
  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace engine
