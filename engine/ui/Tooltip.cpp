#include "engine/ui/Tooltip.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Tooltip::Show(Message titleWords, Message bodyWords, const ScreenRect& over,
                   const Object& owner) {
  if (Text* t = title.get()) t->Say(std::move(titleWords));
  if (Text* b = body.get()) b->Say(std::move(bodyWords));
  shownBy_ = owner.id();
  GameObject& box = gameObject();
  box.SetActive(true);
  RectTransform* rect = box.rectTransform();
  if (!rect) return;
  // Its size on the screen, from the canvas's scale.
  float scale = 1;
  for (const GameObject* o = &box; o; o = o->parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>()) scale = canvas->scaleFactor();
  const Vec2 size = rect->sizeDelta * scale;
  const float width = static_cast<float>(engine().screenWidth());
  const float height = static_cast<float>(engine().screenHeight());
  // Above the thing, or below it where the top of the screen is too near.
  const bool above = over.y - kGapPixels - size.y >= 0;
  float y = above ? over.y - kGapPixels - size.y : over.y + over.height + kGapPixels;
  y = std::clamp(y, 0.0f, std::max(0.0f, height - size.y));
  float x = over.x + over.width / 2 - size.x / 2;
  x = std::clamp(x, 0.0f, std::max(0.0f, width - size.x));
  // The pivot is where the box's middle goes.
  const Vec2 pivot = rect->pivot;
  MovePivotToScreenPoint(box, {x + size.x * pivot.x, y + size.y * (1 - pivot.y)});
}

void Tooltip::Hide(const Object& owner) {
  if (!shownFor(owner)) return;
  shownBy_ = {};
  gameObject().SetActive(false);
}

bool Tooltip::shownFor(const Object& owner) const {
  return shownBy_ == owner.id() && gameObject().activeSelf();
}

void Tooltip::Inspect(Inspector& in) {
  in("title", title);
  in("body", body);
}

}  // namespace engine
