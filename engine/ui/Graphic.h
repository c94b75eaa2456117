#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Something the renderer draws in a canvas; with `raycastTarget` it also
// takes pointer events (even when fully transparent, which is how invisible
// click blockers are made).
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
