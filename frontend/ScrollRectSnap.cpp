/*
 * Turns a scroll view into evenly spaced pages. Start computes the page positions and binds the
 * page buttons; a button press or the end of a drag then only sets a target and raises LerpH or
 * LerpV. Update moves the view towards the target until Glide reports arrival, and afterwards
 * matches the highlight to the position reached. Starting a drag drops both flags, so the glide
 * does not pull against the finger.
 */
#include "frontend/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

namespace {

// Equal but for rounding, relative to the larger magnitude, with a floor of
// a few of the smallest floats for values at zero.
bool Approximately(float a, float b) {
  // The margin scales with the values: near 1 it is about 0.000001. For two zeros that part is 0,
  // and the strict comparison succeeds only thanks to the floor.
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) <
         std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float Axis(const engine::ScrollRect& scroll, int axis) {
  return axis == 0 ? scroll.horizontalNormalizedPosition() : scroll.verticalNormalizedPosition();
}

}  // namespace

void ScrollRectSnap::Start() {
  scroll = GetComponent<engine::ScrollRect>();
  // With inertia off, the view does not coast on by itself after a drag while Glide is steering it
  // to a page.
  if (scroll) scroll->inertia = false;
  points.assign(static_cast<size_t>(std::max(screens, 1)), 0.0f);
  // Five screens give a step of 0.25 and points 0, 0.25, 0.5, 0.75 and 1. A single screen would
  // divide by zero, so it gets step 0 and one point at 0.
  stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 0.0f;
  for (size_t i = 0; i < points.size(); ++i) points[i] = static_cast<float>(i) * stepSize;
  // The listeners hold this reference and test it before each call, instead of relying on a bare
  // this.
  const engine::Ref<ScrollRectSnap> self(this);
  for (size_t i = 0; i < std::min(kPageButtons, buttonRectOff.size()); ++i) {
    if (!buttonRectOff[i]) continue;
    const int page = static_cast<int>(i);
    buttonRectOff[i]->onClick.AddListener([self, page] {
      if (self) self->OnClickButtonRect(page);
    });
  }
}

void ScrollRectSnap::OnClickButtonRect(int index) {
  // A page button past the last page has nowhere to go.
  if (index < 0 || static_cast<size_t>(index) >= points.size()) return;
  targetH = points[static_cast<size_t>(index)];
  LerpH = true;
  if (SoundManager* sound = SoundManager::instance.get()) sound->OnClick_btnScroll();
}

bool ScrollRectSnap::Glide(int axis, float target) {
  const float current = Axis(*scroll, axis);
  // The step is a share of the remaining distance, so the glide slows as it nears the page.
  // Elasticity 0.1 at 1/60 s gives 0.1 * 40 / 60, about 0.067 per frame; the clamp to 1 keeps a
  // long frame from overshooting.
  const float factor = std::clamp(scroll->elasticity * kGlideRate * time().deltaTime, 0.0f, 1.0f);
  const float next = std::clamp(current + (target - current) * factor, 0.0f, 1.0f);
  if (axis == 0) {
    scroll->SetHorizontalNormalizedPosition(next);
  } else {
    scroll->SetVerticalNormalizedPosition(next);
  }
  return !Approximately(next, target);
}

void ScrollRectSnap::Update() {
  if (!scroll) return;
  if (LerpH) LerpH = Glide(0, targetH);
  if (LerpV) LerpV = Glide(1, targetV);
  // Runs after the glides so that it sees this frame's position. It follows the view, not the
  // target, so pages passed on the way light up too.
  FollowHighlight();
}

void ScrollRectSnap::FollowHighlight() {
  const int page = FindNearest(scroll->horizontalNormalizedPosition(), points);
  if (page == lastButtonOn) {
    // lastButtonOn starts at 0, so a view that opens on page 0 comes here without a page change;
    // this turns its mark on if the scene left it off.
    if (static_cast<size_t>(page) < buttonRectOn.size() && buttonRectOn[page] &&
        !buttonRectOn[page]->activeSelf())
      buttonRectOn[page]->SetActive(true);
    return;
  }
  if (lastButtonOn >= 0 && static_cast<size_t>(lastButtonOn) < buttonRectOn.size() &&
      buttonRectOn[lastButtonOn])
    buttonRectOn[lastButtonOn]->SetActive(false);
  if (static_cast<size_t>(page) < buttonRectOn.size() && buttonRectOn[page])
    buttonRectOn[page]->SetActive(true);
  lastButtonOn = page;
}

int ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
  float best = std::numeric_limits<float>::infinity();
  int index = 0;
  for (size_t i = 0; i < array.size(); ++i) {
    const float distance = std::fabs(array[i] - f);
    if (distance < best) {
      best = distance;
      index = static_cast<int>(i);
    }
  }
  return index;
}

void ScrollRectSnap::DragEnd() {
  if (!scroll) return;
  // Each axis snaps only if the view scrolls that way and snapping is enabled for it. Both axes
  // share the same points.
  if (scroll->horizontal && snapInH) {
    targetH =
        points.empty() ? 0 : points[FindNearest(scroll->horizontalNormalizedPosition(), points)];
    LerpH = true;
  }
  if (scroll->vertical && snapInV) {
    targetV =
        points.empty() ? 0 : points[FindNearest(scroll->verticalNormalizedPosition(), points)];
    LerpV = true;
  }
}

void ScrollRectSnap::OnDrag() {
  LerpH = false;
  LerpV = false;
}

void ScrollRectSnap::Inspect(engine::Inspector& in) {
  in("points", points);
  in("screens", screens);
  in("stepSize", stepSize);
  in("scroll", scroll);
  in("LerpH", LerpH);
  in("LerpV", LerpV);
  in("targetH", targetH);
  in("targetV", targetV);
  in("snapInH", snapInH);
  in("snapInV", snapInV);
  in("buttonRectOff", buttonRectOff);
  in("buttonRectOn", buttonRectOn);
  in("lastButtonOn", lastButtonOn);
}

}  // namespace vornhold
