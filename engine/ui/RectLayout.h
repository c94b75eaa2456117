#pragma once

#include <optional>

#include "engine/math/Vec.h"

namespace engine {

class Canvas;
class GameObject;

// A rectangle in screen pixels, origin at the top left, y down. Half-open, so
// two abutting rectangles never both contain a point on their shared edge.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return !(width > 0 && height > 0); }
  bool Contains(Vec2 p) const {
    return !empty() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  ScreenRect Intersect(const ScreenRect& o) const;
  bool operator==(const ScreenRect&) const = default;
};

// Where one UI object's layout space lands on the screen. Local units are the
// object's own: y up, origin at its pivot, before its children's scale.
struct RectFrame {
  Vec2 localMin, localMax;  // the object's rectangle in local units
  Vec2 origin;              // screen pixels of the local origin (the pivot)
  Vec2 scale;               // screen pixels per local unit, per axis (may be 0 or negative)

  ScreenRect screen() const;
  Vec2 ToScreen(Vec2 local) const {
    return {origin.x + local.x * scale.x, origin.y - local.y * scale.y};
  }
  // Undefined along an axis whose scale is 0; callers check `invertible`.
  Vec2 ToLocal(Vec2 screen) const {
    return {(screen.x - origin.x) / scale.x, (origin.y - screen.y) / scale.y};
  }
  bool invertible() const { return scale.x != 0 && scale.y != 0; }
  bool operator==(const RectFrame&) const = default;
};

// The frame of a root canvas: the whole screen.
RectFrame CanvasFrame(const Canvas& canvas);
// The frame of `child` inside its parent's frame. An object without a
// RectTransform stretches over its parent's rectangle.
RectFrame ChildFrame(const RectFrame& parent, const GameObject& child);
// The frame of any object from its outermost canvas down; none outside a canvas. That canvas
// is written to `outermost` when it is given.
std::optional<RectFrame> FrameOf(const GameObject& object, const Canvas** outermost = nullptr);

// The object's rectangle in screen pixels; empty outside a canvas.
ScreenRect ScreenRectOf(const GameObject& object);
// The screen point of the object's pivot (what the classic engine calls the
// position of a screen-space UI object).
std::optional<Vec2> PivotScreenPoint(const GameObject& object);
// Moves the object so its pivot lands on a screen point, through its anchored
// position. Does nothing outside a canvas or under a zero scale.
void MovePivotToScreenPoint(GameObject& object, Vec2 screen);
// The same, inside a parent whose frame the caller has at hand.
void MovePivotToScreenPoint(GameObject& object, const RectFrame& parentFrame, Vec2 screen);

}  // namespace engine
