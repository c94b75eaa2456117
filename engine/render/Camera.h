#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Engine;

// Orthographic 2D camera centred on its object. Screen points are pixels with
// the origin at the top left and y down; world y points up.
class Camera : public Component {
  VH_COMPONENT(Camera)
 public:
  float orthographicSize = 5;  // half the visible height, world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;

  // The camera of the first active object tagged "MainCamera", or null.
  static Camera* main(const Engine& engine);

  float pixelsPerUnit() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // The world point under a screen point, on the z = 0 plane.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // The 2D form of a screen-point ray: the world point it passes through.
  Vec2 ScreenPointToWorld(Vec2 screen) const { return ScreenToWorldPoint(screen).xy(); }

  void Inspect(Inspector& in) override;
};

}  // namespace engine
