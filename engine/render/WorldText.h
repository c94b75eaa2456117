#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// A short line of text standing in the world at the object's position, drawn
// with the sprites in the same order (sorting order, then lower z on top).
// Its size is in world units, so it grows and shrinks with the camera like
// the art around it.
class WorldText : public Component {
  VH_COMPONENT(WorldText)
 public:
  std::string text;
  float height = 0.4f;  // world units of one line
  Color color{1, 1, 1, 1};
  bool bold = true;
  bool outline = true;  // a dark rim so it reads over the ground
  Color outlineColor{0.08f, 0.06f, 0.12f, 1};
  Vec2 pivot{0.5f, 0.5f};  // the point of the text put at the object's position
  int sortingOrder = 0;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
