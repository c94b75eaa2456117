#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// The part of the canvas where controls are safe from the screen's rounded
// corners and notch: the whole canvas less `margin` on every side, and less
// `notchInset` more at the left and right of a screen wider than
// `notchAspect` (the shape of phones with a cut-out).
//
// On a stretched node it fits the node over that part, so children anchored
// to its corners and edges follow every screen shape. With `fitSelf` off it
// instead offsets its own object, anchored to the canvas, by the insets on
// the sides its anchors point at (for an object that must stay a direct
// child of its canvas); `basePosition` is its anchored position on a screen
// without insets.
class SafeArea : public Component {
  VH_COMPONENT(SafeArea)
 public:
  float margin = 12;      // canvas units
  float notchInset = 44;  // canvas units, left and right
  float notchAspect = 2;  // width over height beyond which the notch inset applies
  bool fitSelf = true;
  Vec2 basePosition;

  // The insets now: x for the left and right, y for the top and bottom.
  Vec2 Insets() const;
  void Fit();

  void Inspect(Inspector& in) override;

 protected:
  // Not on Awake: the fields are set after the component is added; whoever
  // needs the layout before the first frame calls Fit.
  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace engine
