#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws one sprite of the art library at the object's world pose. Higher
// sorting orders draw on top; within one order, lower z draws on top (the
// enemies' depth rule relies on it), then creation order.
class SpriteRenderer : public Component {
  VH_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;  // art library name, e.g. "enemy/3/2"
  Color color{};
  int sortingOrder = 0;
  // Drawn size in world units; zero means the sprite's own size at its
  // pixels-per-unit.
  Vec2 size{};
  bool flipX = false;

  void Inspect(Inspector& in) override;
};

}  // namespace engine
