/*
 * Turns anchored rectangles into screen pixels, and a screen point back into an anchored position.
 * FrameOf climbs to the outermost canvas, whose CanvasFrame starts the chain, and ChildFrame then
 * derives each descendant from its parent's frame on the way down. Nothing is cached, so each
 * query walks the parents again and sees the current layout.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Stretch to the parent: what an object without its own RectTransform does.
constexpr RectTransform kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

const RectTransform& RectOf(const GameObject& object) {
  // rectTransform() is only offered on a mutable object; reading is harmless.
  const RectTransform* rect = const_cast<GameObject&>(object).rectTransform();
  return rect ? *rect : kStretch;
}

// The pivot of `child` in its parent's local units.
Vec2 PivotInParent(const RectFrame& parent, const RectTransform& rt, Vec2* size) {
  // On one axis, a parent from 0 to 200 with anchors 0.25 and 0.75 puts them at 50 and 150. A
  // sizeDelta of -20 then gives a size of 80, and pivot 0.5 with position 10 lands at 110.
  const Vec2 span = parent.localMax - parent.localMin;
  const Vec2 anchorMin{parent.localMin.x + span.x * rt.anchorMin.x,
                       parent.localMin.y + span.y * rt.anchorMin.y};
  const Vec2 anchorMax{parent.localMin.x + span.x * rt.anchorMax.x,
                       parent.localMin.y + span.y * rt.anchorMax.y};
  *size = anchorMax - anchorMin + rt.sizeDelta;
  return {anchorMin.x + (anchorMax.x - anchorMin.x) * rt.pivot.x + rt.anchoredPosition.x,
          anchorMin.y + (anchorMax.y - anchorMin.y) * rt.pivot.y + rt.anchoredPosition.y};
}

}  // namespace

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

ScreenRect RectFrame::screen() const {
  const Vec2 size = localMax - localMin;
  // A negative size is an inverted rectangle, which covers nothing.
  if (!(size.x > 0 && size.y > 0)) return {ToScreen(localMin).x, ToScreen(localMax).y, 0, 0};
  // Local y runs up while screen y runs down, and a negative scale mirrors an axis, so either
  // corner can come out first.
  const Vec2 a = ToScreen(localMin), b = ToScreen(localMax);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

RectFrame CanvasFrame(const Canvas& canvas) {
  const float s = canvas.scaleFactor();
  const Vec2 size = canvas.size();
  // Local (0, 0) is the canvas's bottom left corner: 720 units at a scale of 1.5 put it 1080
  // pixels down.
  return {{0, 0}, size, {0, size.y * s}, {s, s}};
}

RectFrame ChildFrame(const RectFrame& parent, const GameObject& child) {
  const RectTransform& rt = RectOf(child);
  Vec2 size;
  const Vec2 pivot = PivotInParent(parent, rt, &size);
  const Vec3 s = child.transform().localScale;
  RectFrame frame;
  // The bounds are measured from the pivot and leave out the object's own scale, which goes into
  // `scale` alone.
  frame.localMin = {-size.x * rt.pivot.x, -size.y * rt.pivot.y};
  frame.localMax = frame.localMin + size;
  frame.origin = parent.ToScreen(pivot);
  frame.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  return frame;
}

std::optional<RectFrame> FrameOf(const GameObject& object, const Canvas** outermost) {
  // From the outermost canvas down: the parent's frame first, when it lies in a canvas.
  if (const GameObject* parent = object.parent())
    if (std::optional<RectFrame> frame = FrameOf(*parent, outermost))
      return ChildFrame(*frame, object);
  // Reached only when no ancestor lies in a canvas, so a canvas nested in another is laid out as
  // an ordinary child.
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (!canvas) return std::nullopt;
  if (outermost) *outermost = canvas;
  return CanvasFrame(*canvas);
}

ScreenRect ScreenRectOf(const GameObject& object) {
  const std::optional<RectFrame> frame = FrameOf(object);
  return frame ? frame->screen() : ScreenRect{};
}

std::optional<Vec2> PivotScreenPoint(const GameObject& object) {
  const std::optional<RectFrame> frame = FrameOf(object);
  if (!frame) return std::nullopt;
  return frame->origin;
}

void MovePivotToScreenPoint(GameObject& object, Vec2 screen) {
  const GameObject* parent = object.parent();
  if (!parent) return;
  if (const std::optional<RectFrame> parentFrame = FrameOf(*parent))
    MovePivotToScreenPoint(object, *parentFrame, screen);
}

void MovePivotToScreenPoint(GameObject& object, const RectFrame& parentFrame, Vec2 screen) {
  if (!parentFrame.invertible()) return;
  // The new rectangle starts with the values RectOf was already assuming, so adding it moves
  // nothing by itself.
  if (!object.rectTransform()) object.AddRectTransform() = kStretch;
  RectTransform& rt = *object.rectTransform();
  const Vec2 current = ChildFrame(parentFrame, object).origin;
  // The difference is taken in the parent's units, as anchoredPosition is: at a parent scale of 2,
  // 30 pixels to the right add 15.
  rt.anchoredPosition += parentFrame.ToLocal(screen) - parentFrame.ToLocal(current);
}

}  // namespace engine
