#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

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

 private:
  // Where it was last put, and from what: while the point, the parent's frame and the object's
  // own layout stay as they were, it already stands there (most anchors follow a build spot
  // that never moves, under a camera that seldom does).
  struct Placed {
    Vec2 screen;
    RectFrame parent;
    RectTransform rect;
  };
  std::optional<Placed> placed_;
};

}  // namespace engine
