#pragma once

#include <vector>

#include "engine/core/ObjectDB.h"
#include "engine/math/Vec.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {

class Collider2D;
class Engine;

// Glue between the trigger world and the components: syncs collider poses
// from transforms each step and dispatches enter/leave in the world's order.
class Physics2D {
 public:
  explicit Physics2D(Engine& engine) : engine_(&engine) {}

  // Item 2 of the frame.
  void Step();
  // Colliders under a world point, in creation order.
  std::vector<Collider2D*> OverlapPoint(Vec2 worldPoint) const;
  TriggerWorld& world() { return world_; }

 private:
  friend class Collider2D;
  void Add(Collider2D& collider, bool listed = false);
  void Enable(Collider2D& collider, bool enabled);
  void Remove(Collider2D& collider);
  static Collider2D* FromUserData(uint64_t userData);

  Engine* engine_;
  TriggerWorld world_;
  std::vector<ObjectId> colliders_;  // with holes (a zero id) where one was removed
  size_t holes_ = 0;
  std::vector<TriggerEvent> events_;
  mutable std::vector<ColliderId> query_;
};

}  // namespace engine
