#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

// Keeps a UI object over a world object as the main camera sees it, sized
// `worldSize` world units, whatever the camera's size, position or the
// screen's shape.
class WorldAnchor : public Component {
  VH_COMPONENT(WorldAnchor)
 public:
  Ref<GameObject> target;
  Vec2 worldSize{1, 1};

  // Moves and sizes the object now.
  void Follow();

  void Inspect(Inspector& in) override;

 protected:
  void Start() override { Follow(); }
  void Update() override { Follow(); }
};

}  // namespace engine
