#pragma once

#include "engine/physics/ColliderDef.h"
#include "engine/scene/Component.h"

namespace engine {

// Marks an object whose colliders move every frame (enemies, projectiles):
// trigger contacts need at least one such side, like a kinematic body.
class Rigidbody2D : public Component {
  VH_COMPONENT(Rigidbody2D)
};

// A trigger area or solid shape on an object. Enter/leave reach every
// component of both objects; a collider destroyed with its object leaves
// without a leave notice.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};
  // Which colliders this one pairs with: each side's category must be in the
  // other's mask (see ColliderDef). Read when the collider wakes.
  uint32_t categoryBits = 1;
  uint32_t maskBits = 0xFFFFFFFF;

  ColliderId colliderId() const { return id_; }
  bool attachedRigidbody() const { return GetComponentInParentOrSelf() != nullptr; }
  // Rebuilds the shape after its size fields changed.
  void Refresh();
  void Inspect(Inspector& inspector) override;

 protected:
  virtual ColliderDef MakeShape() const = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;
  const Rigidbody2D* GetComponentInParentOrSelf() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
  }
  ColliderId id_;
  // What the world was last given, compared with the fields every step.
  ColliderDef applied_;
  uint32_t listSlot_ = UINT32_MAX;  // position in the physics' list, while in it
};

class CircleCollider2D : public Collider2D {
  VH_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;
  void Inspect(Inspector& inspector) override;

 protected:
  ColliderDef MakeShape() const override;
};

class BoxCollider2D : public Collider2D {
  VH_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{1, 1};
  void Inspect(Inspector& inspector) override;

 protected:
  ColliderDef MakeShape() const override;
};

}  // namespace engine
