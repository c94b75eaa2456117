#include "engine/ui/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {

// Overlaps of half a pixel or less are ignored, so rounding after a push to an exact edge doesn't
// count as a collision.
bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  const ScreenRect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

bool Within(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

ScreenRect Moved(ScreenRect r, Vec2 by) {
  r.x += by.x;
  r.y += by.y;
  return r;
}

// Needs at least one rectangle, since the first seeds the result; Settle guarantees that by
// falling back to the whole object.
ScreenRect Union(const std::vector<ScreenRect>& rects) {
  float x0 = rects[0].x, y0 = rects[0].y, x1 = x0 + rects[0].width, y1 = y0 + rects[0].height;
  for (const ScreenRect& r : rects) {
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width);
    y1 = std::max(y1, r.y + r.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The shifts along one axis worth trying: none, and each one that lays an
// edge of a part against an edge of something to avoid or of the bounds.
// Where the parts are placed best (nearest to where they were opened) always
// lies on a corner of the free room or straight off its origin along an axis,
// so these cover every best place. Those that leave the bounds are dropped;
// an outline too big for the bounds is only centred in them.
std::vector<float> AxisShifts(float lo, float size, float boundsLo, float boundsSize,
                              const std::vector<std::pair<float, float>>& parts,
                              const std::vector<std::pair<float, float>>& avoid) {
  if (size >= boundsSize) return {boundsLo + (boundsSize - size) / 2 - lo};
  const float least = boundsLo - lo, most = boundsLo + boundsSize - (lo + size);
  std::vector<float> shifts{std::clamp(0.0f, least, most), least, most};
  for (const auto& [partLo, partSize] : parts)
    for (const auto& [avoidLo, avoidSize] : avoid)
      for (const float shift : {avoidLo - (partLo + partSize), avoidLo + avoidSize - partLo})
        if (shift >= least && shift <= most) shifts.push_back(shift);
  std::sort(shifts.begin(), shifts.end());
  shifts.erase(std::unique(shifts.begin(), shifts.end()), shifts.end());
  return shifts;
}

// How many of `parts`, moved by `shift`, overlap something in `avoid`.
int Collisions(const std::vector<ScreenRect>& parts, Vec2 shift,
               const std::vector<ScreenRect>& avoid) {
  // Counts pairs, so one part over two obstacles adds two.
  int hits = 0;
  for (const ScreenRect& part : parts)
    for (const ScreenRect& r : avoid)
      if (Overlaps(Moved(part, shift), r)) ++hits;
  return hits;
}

// The shortest shift that keeps `parts` inside `bounds` and off `avoid`, or
// with `fewest`, the one with the fewest overlaps (then the shortest); none
// when no shift is free of overlaps and `fewest` is false.
std::optional<Vec2> BestShift(const std::vector<ScreenRect>& parts,
                              const std::vector<ScreenRect>& avoid, const ScreenRect& bounds,
                              bool fewest) {
  const ScreenRect outline = Union(parts);
  std::vector<std::pair<float, float>> partsX, partsY, avoidX, avoidY;
  for (const ScreenRect& r : parts) {
    partsX.emplace_back(r.x, r.width);
    partsY.emplace_back(r.y, r.height);
  }
  for (const ScreenRect& r : avoid) {
    avoidX.emplace_back(r.x, r.width);
    avoidY.emplace_back(r.y, r.height);
  }
  const std::vector<float> xs =
      AxisShifts(outline.x, outline.width, bounds.x, bounds.width, partsX, avoidX);
  const std::vector<float> ys =
      AxisShifts(outline.y, outline.height, bounds.y, bounds.height, partsY, avoidY);
  std::optional<Vec2> best;
  float bestCost = 0;
  int bestHits = 0;
  for (const float x : xs)
    for (const float y : ys) {
      const float cost = x * x + y * y;
      if (best && !fewest && cost >= bestCost) continue;
      if (best && fewest && bestHits == 0 && cost >= bestCost) continue;
      const int hits = Collisions(parts, {x, y}, avoid);
      if (hits > 0 && !fewest) continue;
      if (!best || hits < bestHits || (hits == bestHits && cost < bestCost)) {
        best = Vec2{x, y};
        bestCost = cost;
        bestHits = hits;
      }
    }
  return best;
}

bool Inside(const ScreenRect& r, const ScreenRect& bounds) {
  constexpr float slack = 0.5f;
  return r.x >= bounds.x - slack && r.y >= bounds.y - slack &&
         r.x + r.width <= bounds.x + bounds.width + slack &&
         r.y + r.height <= bounds.y + bounds.height + slack;
}

}  // namespace

void KeepClear::Settle() {
  const ScreenRect screen{0, 0, static_cast<float>(engine().screenWidth()),
                          static_cast<float>(engine().screenHeight())};
  const std::optional<RectFrame> frame = FrameOf(gameObject());
  const ScreenRect whole = ScreenRectOf(gameObject());
  if (!frame || whole.empty() || screen.Intersect(whole).empty()) {
    placed_ = false;
    return;
  }
  const Vec2 pivot = frame->origin;
  if (!placed_ || std::fabs(pivot.x - leftAt_.x) > 0.5f || std::fabs(pivot.y - leftAt_.y) > 0.5f)
    openedAt_ = pivot;
  placed_ = true;
  const float unit = std::fabs(frame->scale.y);  // screen pixels per canvas unit

  std::vector<ScreenRect> parts, avoid;
  for (GameObject* other : engine().FindGameObjectsWithTag(avoidTag)) {
    const ScreenRect r = ScreenRectOf(*other);
    if (r.empty()) continue;
    if (Within(*other, gameObject())) {
      parts.push_back(r);
    } else if (!screen.Intersect(r).empty()) {
      const float g = gap * unit;
      avoid.push_back({r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g});
    }
  }
  if (parts.empty()) parts.push_back(whole);
  const ScreenRect bounds = area ? ScreenRectOf(*area) : screen;
  // The point it was opened at, kept free with the same gap as the HUD.
  const bool keepOpened = keepFree > 0;
  if (keepOpened) {
    const float free = (keepFree + 2 * gap) * unit;
    avoid.push_back({openedAt_.x - free / 2, openedAt_.y - free / 2, free, free});
  }

  // Where it stands now is kept while it still fits: it moves only when
  // something comes over it, never back and forth.
  if (Inside(Union(parts), bounds) && Collisions(parts, {}, avoid) == 0) {
    leftAt_ = pivot;
    return;
  }
  // Otherwise the place nearest to where it was opened, looked for around
  // that point: above, beside or under it, wherever there is room. Covering
  // what it was opened over is better than covering the HUD or leaving the
  // screen, and when even that leaves no room, as little as can be overlaps.
  const Vec2 back = openedAt_ - pivot;
  for (ScreenRect& part : parts) part = Moved(part, back);
  std::optional<Vec2> shift = BestShift(parts, avoid, bounds, false);
  if (!shift && keepOpened) {
    avoid.pop_back();
    shift = BestShift(parts, avoid, bounds, false);
  }
  if (!shift) shift = BestShift(parts, avoid, bounds, true);
  leftAt_ = openedAt_ + *shift;
  if (std::fabs(leftAt_.x - pivot.x) > 0.01f || std::fabs(leftAt_.y - pivot.y) > 0.01f)
    MovePivotToScreenPoint(gameObject(), leftAt_);
}

void KeepClear::Inspect(Inspector& in) {
  in("area", area);
  in("avoidTag", avoidTag);
  in("gap", gap);
  in("keepFree", keepFree);
}

}  // namespace engine
