#include "engine/ui/FitInParent.h"

#include <algorithm>
#include <optional>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

// Below this an object is as good as gone; a scale of 0 would lose the
// object's place for hit-testing and inverse mapping.
constexpr float kLeastScale = 0.05f;

}  // namespace

void FitInParent::Fit() {
  const GameObject* parent = gameObject().parent();
  if (!parent || !gameObject().rectTransform()) return;
  const std::optional<RectFrame> parentFrame = FrameOf(*parent);
  if (!parentFrame) return;
  // Both rectangles in their own units, before any scale: the object's does
  // not depend on its scale, so this settles in one step.
  const Vec2 room = parentFrame->localMax - parentFrame->localMin - margin * 2;
  const RectFrame own = ChildFrame(*parentFrame, gameObject());
  const Vec2 size = own.localMax - own.localMin;
  float scale = maxScale;
  if (size.x > 0) scale = std::min(scale, room.x / size.x);
  if (size.y > 0) scale = std::min(scale, room.y / size.y);
  scale = std::max(scale, kLeastScale);
  transform().localScale = {scale, scale, 1};
}

void FitInParent::Inspect(Inspector& in) {
  in("margin", margin);
  in("maxScale", maxScale);
}

}  // namespace engine
