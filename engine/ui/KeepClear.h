#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace engine {

// A floating UI object (a panel opened over the field) that must be seen
// whole: while any of it is on screen it is kept inside `area` (the screen
// when none) and off every shown object tagged `avoidTag`. Its parts are its
// own descendants with that tag (its buttons), or itself when it has none.
// The point it was opened at (wherever something else last put its pivot)
// stays free of its parts, in a square `keepFree` canvas units wide, so what
// it was opened over can still be seen and touched. Where it was opened does
// not leave room, it goes to the nearest place that does, above, beside or
// under that point; it covers that point only when nothing else is free, and
// overlaps as little as it can when nowhere is. Wholly off screen it is
// parked and left alone.
class KeepClear : public Component {
  VH_COMPONENT(KeepClear)
 public:
  Ref<GameObject> area;
  std::string avoidTag = "HUD";
  float gap = 6;        // canvas units kept between its parts and what they avoid
  float keepFree = 56;  // canvas units

  // Moves the object now.
  void Settle();

  void Inspect(Inspector& in) override;

 protected:
  void Update() override { Settle(); }

 private:
  bool placed_ = false;
  Vec2 openedAt_;  // screen pixels
  Vec2 leftAt_;    // where Settle last left the pivot
};

}  // namespace engine
