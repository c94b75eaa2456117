#pragma once

#include <cstdint>

#include "engine/math/Vec.h"

namespace engine {

// A generation-checked handle: a slot freed by Destroy is handed out again with a
// new generation, so an id kept past its collider's death can never reach the newcomer.
struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const ColliderId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

enum class ColliderShape : uint8_t { Circle, Box };

struct ColliderDef {
  ColliderShape shape = ColliderShape::Circle;
  float radius = 0.5f;           // circles; scaled by max(|scale.x|, |scale.y|)
  Vec2 halfExtents{0.5f, 0.5f};  // boxes; scaled per axis
  Vec2 offset{};                 // from the pose position, scaled with the pose
  bool isTrigger = false;
  bool isDynamic = false;  // moved by the game every frame, like a kinematic body
  // Filtering, as in Box2D: two colliders pair only when each one's category is in the
  // other's mask. The defaults pair everything with everything.
  uint32_t categoryBits = 1;
  uint32_t maskBits = 0xFFFFFFFF;
  uint64_t userData = 0;
};

inline ColliderDef DefaultColliderDef() {
  return ColliderDef{};
}

// `a` is always the collider created first, so listeners see one fixed order per pair.
struct TriggerEvent {
  enum class Type : uint8_t { Enter, Exit };

  Type type = Type::Enter;
  ColliderId a, b;

  bool operator==(const TriggerEvent&) const = default;
};

}  // namespace engine
