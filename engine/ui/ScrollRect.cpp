/*
 * Moves a content rectangle under a view from drags, wheel steps and a per-frame glide or spring.
 * Each entry point first calls ComputeLayout, which puts both rectangles in the units of the
 * content's parent, then CalculateOffset for the correction that closes a gap at an edge, and
 * SetContentPosition to write the result. A drag must pass through OnBeginDrag, which records the
 * start points OnDrag measures from. While it lasts, Update moves nothing but samples the drag's
 * speed into the shared velocity, which carries the content on after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

// Bounds closer than this (content-parent units) count as touching, so float
// noise in the layout does not keep the spring running forever.
constexpr float kSlack = 1e-3f;
// Glides slower than this (units per second) stop.
constexpr float kRestSpeed = 1;

// Axis 0 is x, and any other value is y. The reference lets the per-axis loops write through it.
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Critically damped spring towards `target` (Game Programming Gems 4, 1.10),
// never overshooting it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps a zero smooth time from dividing by zero below.
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Landing on the far side of the target snaps to it and drops the speed, so the spring cannot
  // swing back.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

// How far an over-pulled edge follows the finger: less and less the further
// it goes, never beyond one view size.
float RubberDelta(float overStretch, float viewSize) {
  // Also guards the divisions by viewSize. For a view of 100, a pull of 100 past the edge shows as
  // about 35.5.
  if (viewSize <= 0) return 0;
  const float stretched = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
  return overStretch < 0 ? -stretched : stretched;
}

}  // namespace

// Uses the parent's space because the content itself moves during a drag, which would shift the
// finger's coordinates under it. On false, local is left untouched.
bool ScrollRect::ScreenToContentParent(Vec2 screen, Vec2& local) const {
  const GameObject* c = content.get();
  if (!c || !c->parent()) return false;
  const std::optional<RectFrame> space = FrameOf(*c->parent());
  if (!space || !space->invertible()) return false;
  local = space->ToLocal(screen);
  return true;
}

bool ScrollRect::ComputeLayout(Layout& out) const {
  GameObject* c = content.get();
  if (!c || !c->parent() || !c->rectTransform()) return false;
  const std::optional<RectFrame> space = FrameOf(*c->parent());
  if (!space || !space->invertible()) return false;
  const GameObject& view = viewport ? *viewport : gameObject();
  const std::optional<RectFrame> viewFrame = FrameOf(view);
  if (!viewFrame) return false;
  // Opposite corners go through screen space into the parent's units. Sorting them keeps min below
  // max even when a negative scale flips the rectangle.
  auto boundsIn = [&](const RectFrame& f) {
    const Vec2 a = space->ToLocal(f.ToScreen(f.localMin));
    const Vec2 b = space->ToLocal(f.ToScreen(f.localMax));
    return Bounds{{std::min(a.x, b.x), std::min(a.y, b.y)},
                  {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  out.view = boundsIn(*viewFrame);
  out.content = boundsIn(ChildFrame(*space, *c));
  // Content smaller than the view is treated as view-sized, grown away from
  // its pivot, so a short list rests where its pivot puts it.
  const Vec2 pivot = c->rectTransform()->pivot;
  Vec2 size = out.content.size();
  Vec2 center = (out.content.min + out.content.max) * 0.5f;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(out.view.size(), axis) - At(size, axis);
    if (excess > 0) {
      // With pivot 1, content at 60..100 in a view of 0..100 has an excess of 60. Its center drops
      // by 30 to 50, giving 0..100: the top edge stays and the growth goes below.
      At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(out.view.size(), axis);
    }
  }
  out.content = {center - size * 0.5f, center + size * 0.5f};
  return true;
}

// Returns what must be added on top of delta so that no gap opens between the view's edge and the
// content's. With content 0..300, view 0..100 and a delta of 20, the left gap of 20 gives -20.
// ComputeLayout has made the content at least view-sized, so closing one side does not open the
// other.
Vec2 ScrollRect::CalculateOffset(const Layout& layout, Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float min = At(layout.content.min, axis) + At(delta, axis);
    const float max = At(layout.content.max, axis) + At(delta, axis);
    const float viewMin = At(layout.view.min, axis), viewMax = At(layout.view.max, axis);
    if (min > viewMin + kSlack) {
      At(offset, axis) = viewMin - min;
    } else if (max < viewMax - kSlack) {
      At(offset, axis) = viewMax - max;
    }
  }
  return offset;
}

Vec2 ScrollRect::contentPosition() const {
  const GameObject* c = content.get();
  const RectTransform* rt = c ? const_cast<GameObject*>(c)->rectTransform() : nullptr;
  return rt ? rt->anchoredPosition : Vec2{};
}

// A disabled axis keeps its current coordinate, so callers may pass a full position without
// checking the flags.
void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* rt = content ? content->rectTransform() : nullptr;
  if (!rt) return;
  if (!horizontal) position.x = rt->anchoredPosition.x;
  if (!vertical) position.y = rt->anchoredPosition.y;
  rt->anchoredPosition = position;
}

Vec2 ScrollRect::normalizedPosition() const {
  Layout layout;
  if (!ComputeLayout(layout)) return {};
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = At(layout.content.size(), axis) - At(layout.view.size(), axis);
    const float shift = At(layout.view.min, axis) - At(layout.content.min, axis);
    // With 200 units hidden and the content starting 50 before the view, the result is 0.25. It is
    // not clamped, so an over-pulled edge reads below 0 or above 1. With nothing hidden the
    // division is skipped and the answer is 0 or 1.
    At(result, axis) = hidden <= kSlack ? (shift > kSlack ? 1.0f : 0.0f) : shift / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  SetAxisNormalized(0, value.x);
  SetAxisNormalized(1, value.y);
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
  Layout layout;
  if (!ComputeLayout(layout)) return;
  const float hidden = At(layout.content.size(), axis) - At(layout.view.size(), axis);
  const float wantedMin = At(layout.view.min, axis) - value * hidden;
  // ComputeLayout returned true, so content and its RectTransform are known to exist.
  RectTransform& rt = *content->rectTransform();
  At(rt.anchoredPosition, axis) += wantedMin - At(layout.content.min, axis);
  // An explicit position wins over a glide in progress.
  At(velocity, axis) = 0;
}

// Stops a glide before OnBeginDrag, so that Update does not carry the content away in between.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !ScreenToContentParent(data.position, pointerStartLocal_)) return;
  contentStartPosition_ = contentPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Layout layout;
  Vec2 local;
  if (!dragging_ || !isActiveAndEnabled() || !ComputeLayout(layout) ||
      !ScreenToContentParent(data.position, local))
    return;
  // Measured from the start of the drag rather than summed per event, so movement swallowed by an
  // edge is not lost when the finger comes back.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vec2 offset = CalculateOffset(layout, position - contentPosition());
  // First put the content exactly at the edge, then let the elastic case give back a damped part
  // of the pull. An offset of -100 in a view of 100 ends about 35.5 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0)
        At(position, axis) -= RubberDelta(At(offset, axis), At(layout.view.size(), axis));
  }
  SetContentPosition(position);
}

// Velocity is kept, so Update turns it into the glide.
void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  Layout layout;
  if (!isActiveAndEnabled() || !ComputeLayout(layout)) return;
  // Wheel up shows what lies above, which moves the content down.
  Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
  // A one-axis list takes whichever wheel axis moved more.
  if (vertical && !horizontal) {
    // A wheel delta of (3, -1) on a vertical list becomes (0, 3).
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = contentPosition() + delta * scrollSensitivity;
  // Only clamped movement is corrected here. An elastic step may pass the edge, and the spring in
  // Update brings it back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(layout, position - contentPosition());
  SetContentPosition(position);
}

void ScrollRect::OnEnable() {
  // Restarting the clock keeps the time spent disabled out of the first dt. Dropping the previous
  // sample avoids a false velocity or change event from an old position.
  lastRealtime_ = time().unscaledTime;
  hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::Update() {
  // Steps of one tick share its real time: the first step takes all of it.
  const double now = time().unscaledTime;
  const float dt = static_cast<float>(now - lastRealtime_);
  lastRealtime_ = now;
  Layout layout;
  if (dt <= 0 || !ComputeLayout(layout)) return;

  const Vec2 offset = CalculateOffset(layout, {});
  if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
    Vec2 position = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // A reference into velocity, so the spring and the glide hand their speed on to the next
      // frame and to each other.
      float& speed = At(velocity, axis);
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        const float p = At(position, axis);
        At(position, axis) = SmoothDamp(p, p + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < kRestSpeed) speed = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, half a
        // second leaves about 0.37 of the speed.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < kRestSpeed) speed = 0;
        At(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(layout, position - contentPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && hasPrevious_) {
    const Vec2 dragVelocity = (contentPosition() - previousPosition_) / dt;
    // Blends towards the finger's speed instead of taking it raw, which evens out jitter. A dt of
    // 0.02 closes 20% of the difference, and 0.1 or more takes all of it.
    velocity = velocity + (dragVelocity - velocity) * std::min(1.0f, dt * 10);
  }

  // Measured again because the content may have moved since the first layout.
  Layout settled;
  ComputeLayout(settled);
  const Vec2 position = contentPosition();
  const bool changed =
      hasPrevious_ && (position != previousPosition_ || !(settled.view == previousLayout_.view) ||
                       !(settled.content == previousLayout_.content));
  hasPrevious_ = true;
  previousPosition_ = position;
  previousLayout_ = settled;
  // Raised after the previous state is stored, so a listener that moves the content is seen as a
  // new change by the next Update.
  if (changed) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Inspect(Inspector& in) {
  in("content", content);
  in("viewport", viewport);
  in("horizontal", horizontal);
  in("vertical", vertical);
  in("movementType", movementType);
  in("elasticity", elasticity);
  in("inertia", inertia);
  in("decelerationRate", decelerationRate);
  in("scrollSensitivity", scrollSensitivity);
  in("velocity", velocity);
  in.Property<Vec2>(
      "normalizedPosition", [this] { return normalizedPosition(); },
      [this](Vec2 v) { SetNormalizedPosition(v); });
}

}  // namespace engine
