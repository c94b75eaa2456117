#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the object's descendants to its rectangle, for drawing and for
// hit-testing: a list item scrolled out of the viewport can't be clicked.
class RectMask2D : public Component {
  VH_COMPONENT(RectMask2D)
};

}  // namespace engine
