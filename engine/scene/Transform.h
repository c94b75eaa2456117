#pragma once

#include "engine/math/Vec.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World
// values are derived on request by walking up the parents; the game is 2D, so
// parents compose with their rotation about z only.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void SetPosition(Vec3 world);
  // World rotation about z, in degrees.
  float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;
  // Maps a point from this object's local space to world space.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  GameObject& gameObject() const { return *owner_; }

 private:
  GameObject* owner_;
};

// Layout of a UI object inside its parent's rectangle, in canvas units. Anchors
// and pivot are fractions of the parent's and own size; the position is that
// of the pivot relative to the anchor point.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  bool operator==(const RectTransform&) const = default;
};

}  // namespace engine
