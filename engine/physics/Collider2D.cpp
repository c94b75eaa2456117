/*
 * Ties a collider component's life to its shape in the trigger world. The first enable creates the
 * shape from MakeShape, later enables and disables toggle it, and destruction removes it. The id
 * is null while no shape exists.
 */
#include "engine/physics/Collider2D.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() {
  engine().physics().Enable(*this, true);
}

void Collider2D::OnDisable() {
  // Destruction removes the shape silently; a plain deactivation leaves with notices.
  if (gameObject().pendingDestroy()) {
    engine().physics().Remove(*this);
  } else {
    engine().physics().Enable(*this, false);
  }
}

void Collider2D::OnDestroy() {
  // Does nothing if OnDisable has already removed the shape, since Remove returns on a null id.
  engine().physics().Remove(*this);
}

void Collider2D::Refresh() {
  if (!id_) return;
  const bool wasEnabled = engine().physics().world().Enabled(id_);
  // Re-created in place: keep the slot in the update order.
  Physics2D& physics = engine().physics();
  physics.world().Destroy(id_);
  id_ = {};
  // Skipping the append also matters to Physics2D::Step, which calls Refresh while iterating the
  // list; growing it there could invalidate the iterators.
  physics.Add(*this, /*listed=*/true);
  if (!wasEnabled) engine().physics().Enable(*this, false);
}

void Collider2D::Inspect(Inspector& in) {
  in("isTrigger", isTrigger);
  in("offset", offset);
  in("categoryBits", categoryBits);
  in("maskBits", maskBits);
}

ColliderDef CircleCollider2D::MakeShape() const {
  ColliderDef def;
  def.shape = ColliderShape::Circle;
  def.radius = radius;
  return def;
}

void CircleCollider2D::Inspect(Inspector& in) {
  Collider2D::Inspect(in);
  in("radius", radius);
}

ColliderDef BoxCollider2D::MakeShape() const {
  ColliderDef def;
  def.shape = ColliderShape::Box;
  // A size of (2, 1) becomes half extents (1, 0.5).
  def.halfExtents = size * 0.5f;
  return def;
}

void BoxCollider2D::Inspect(Inspector& in) {
  Collider2D::Inspect(in);
  in("size", size);
}

}  // namespace engine
