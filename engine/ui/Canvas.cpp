/*
 * Derives the canvas scale and size from the screen height and mirrors the size into the canvas's
 * own rect.
 */
#include "engine/ui/Canvas.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

float Canvas::scaleFactor() const {
  // Falls back to one pixel per unit, which also keeps size() from dividing by zero. Normally,
  // 1080 pixels over 720 units gives 1.5, and a 2400-pixel width is then 1600 units.
  if (referenceResolution.y <= 0) return 1;
  return static_cast<float>(engine().screenHeight()) / referenceResolution.y;
}

Vec2 Canvas::size() const {
  const float scale = scaleFactor();
  return {static_cast<float>(engine().screenWidth()) / scale,
          static_cast<float>(engine().screenHeight()) / scale};
}

void Canvas::SyncRectTransform() {
  // A canvas nested in another is laid out like any child of that one.
  if (const GameObject* parent = gameObject().parent();
      parent && parent->GetComponentInParent<Canvas>())
    return;
  RectTransform& rect = gameObject().AddRectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = size();
}

void Canvas::Inspect(Inspector& in) {
  in("referenceResolution", referenceResolution);
  in("sortingOrder", sortingOrder);
  in.ReadOnly("scaleFactor", scaleFactor());
}

}  // namespace engine
