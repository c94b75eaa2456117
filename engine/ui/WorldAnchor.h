#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectLayout.h"

namespace engine {

class Canvas;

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

  // The parent's frame, with everything it was worked out from: each object from the parent
  // up (its layout, its scale, its canvas and that canvas's reference size) and the screen.
  // While all of these are as they were, so is the frame.
  struct Link {
    const GameObject* object;
    bool hasRect;
    RectTransform rect;  // when it has one
    Vec3 scale;
    const Canvas* canvas;
    Vec2 reference;
  };
  struct ParentFrame {
    std::vector<Link> chain;
    int screenWidth = 0, screenHeight = 0;
    std::optional<RectFrame> frame;
    const Canvas* outermost = nullptr;
  };
  bool ParentFrameHolds(const GameObject& parent) const;
  std::optional<ParentFrame> parentFrame_;
};

}  // namespace engine
