#include "engine/ui/SafeArea.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

Vec2 SafeArea::Insets() const {
  const int height = engine().screenHeight();
  const float aspect = height > 0 ? static_cast<float>(engine().screenWidth()) / height : 1;
  return {margin + (aspect > notchAspect ? notchInset : 0), margin};
}

void SafeArea::Fit() {
  const Vec2 inset = Insets();
  if (!fitSelf) {
    RectTransform* rect = gameObject().rectTransform();
    if (!rect) return;
    // An anchor at 0 is pushed in from the left (bottom), at 1 from the right
    // (top); one in between sits where it is.
    const auto push = [](float anchor, float by) {
      return anchor <= 0 ? by : anchor >= 1 ? -by : 0.0f;
    };
    rect->anchoredPosition =
        basePosition + Vec2{push(rect->anchorMin.x, inset.x), push(rect->anchorMin.y, inset.y)};
    return;
  }
  RectTransform& rect = gameObject().AddRectTransform();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {-2 * inset.x, -2 * inset.y};
}

void SafeArea::Inspect(Inspector& in) {
  in("margin", margin);
  in("notchInset", notchInset);
  in("notchAspect", notchAspect);
  in("fitSelf", fitSelf);
  in("basePosition", basePosition);
}

}  // namespace engine
