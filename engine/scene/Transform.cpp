/*
 * Converts points and angles between an object's local space and the world by recursing through
 * its parents. Going out, a point is scaled, rotated and moved at each level; coming in, the steps
 * are undone in reverse, starting at the root.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Rotation about z only; an unrotated object (the most of them) skips the
// angle altogether, with the same result: its angle reads exactly 0.
bool Unrotated(const Quat& q) {
  return q.x == 0 && q.y == 0 && q.z == 0;
}

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  // With scale 2, a turn of 90 degrees and position (5, 0), the point (1, 0) becomes (2, 0), then
  // (0, 2), then (5, 2).
  const Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  const Vec3 inParent =
      (Unrotated(localRotation) ? scaled : Rotate(scaled, localRotation.EulerZ())) + localPosition;
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const GameObject* parent = owner_->parent();
  const Vec3 inParent = parent ? parent->transform().InverseTransformPoint(world) : world;
  const Vec3 unrotated = Unrotated(localRotation)
                             ? inParent - localPosition
                             : Rotate(inParent - localPosition, -localRotation.EulerZ());
  // A zero scale flattens its axis and cannot be undone, so that coordinate reads 0 instead of
  // infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y),
          safeDiv(unrotated.z, localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
  const GameObject* parent = owner_->parent();
  // Only the parent's inverse is applied, since localPosition is in the parent's space and ignores
  // this object's own scale and rotation.
  localPosition = parent ? parent->transform().InverseTransformPoint(world) : world;
}

void Transform::SetRotationZ(float worldDegrees) {
  const GameObject* parent = owner_->parent();
  // Under a parent turned by 30 degrees, a world angle of 90 is stored as 60. The whole local
  // rotation is replaced.
  localRotation =
      Quat::FromEulerZ(parent ? worldDegrees - parent->transform().rotationZ() : worldDegrees);
}

}  // namespace engine
