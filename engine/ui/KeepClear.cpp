/*
 * Shifts an on-screen UI object back inside its bounds and off tagged obstacles. Settle measures
 * the object in screen pixels, sorts the tagged objects into its own parts and things to avoid,
 * searches for a shift, then moves the pivot by it. Between calls it remembers the opening point
 * and where it left the pivot, so a pivot found elsewhere counts as a new opening.
 */
#include "engine/ui/KeepClear.h"

#include <algorithm>
#include <cmath>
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

// The shift that brings `r` inside `bounds` (centred where it cannot fit).
Vec2 IntoBounds(const ScreenRect& r, const ScreenRect& bounds) {
  // With lo 0 and span 100, a 30 wide box at 90 is clamped to 70, giving -20. The size test also
  // keeps the clamp's upper limit from dropping below lo.
  const auto axis = [](float at, float size, float lo, float span) {
    if (size >= span) return lo + (span - size) / 2 - at;
    return std::clamp(at, lo, lo + span - size) - at;
  };
  return {axis(r.x, r.width, bounds.x, bounds.width), axis(r.y, r.height, bounds.y, bounds.height)};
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

}  // namespace

void KeepClear::Settle() {
  const ScreenRect screen{0, 0, static_cast<float>(engine().screenWidth()),
                          static_cast<float>(engine().screenHeight())};
  const std::optional<RectFrame> frame = FrameOf(gameObject());
  const ScreenRect whole = ScreenRectOf(gameObject());
  if (!frame || whole.empty() || screen.Intersect(whole).empty()) {
    // Forgetting the placement makes the next appearance record a fresh opening point.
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
      // Growing the obstacle on all sides builds in the gap: at 2 pixels per unit, a gap of 6
      // turns x 100, width 50 into x 88, width 74.
      const float g = gap * unit;
      avoid.push_back({r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g});
    }
  }
  if (parts.empty()) parts.push_back(whole);
  const float free = keepFree * unit;
  // The free square is one more obstacle, centred on the opening point rather than on the current
  // pivot.
  avoid.push_back({openedAt_.x - free / 2, openedAt_.y - free / 2, free, free});

  const ScreenRect bounds = area ? ScreenRectOf(*area) : screen;
  const ScreenRect outline = Union(parts);
  Vec2 shift = IntoBounds(outline, bounds);
  // A few rounds of the shortest way out of whatever a part still overlaps;
  // each candidate is brought back inside the bounds, which have the last word.
  for (int round = 0; round < 8 && Collisions(parts, shift, avoid) > 0; ++round) {
    Vec2 best = shift;
    float bestCost = -1;
    for (const ScreenRect& part : parts) {
      const ScreenRect now = Moved(part, shift);
      for (const ScreenRect& r : avoid) {
        if (!Overlaps(now, r)) continue;
        // The four exits: left, right, up and down, each just far enough to bring the edges
        // together.
        const Vec2 ways[] = {{r.x - (now.x + now.width), 0},
                             {r.x + r.width - now.x, 0},
                             {0, r.y - (now.y + now.height)},
                             {0, r.y + r.height - now.y}};
        for (const Vec2 way : ways) {
          Vec2 candidate = shift + way;
          candidate += IntoBounds(Moved(outline, candidate), bounds);
          // The penalty of 100000 per collision outweighs ordinary pixel distances, so fewer
          // collisions win first and the shorter total shift decides between equals.
          const float cost = std::fabs(candidate.x) + std::fabs(candidate.y) +
                             1e5f * static_cast<float>(Collisions(parts, candidate, avoid));
          if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = candidate;
          }
        }
      }
    }
    // The cheapest candidate is the current shift, so further rounds would repeat the same result.
    if (best.x == shift.x && best.y == shift.y) break;
    shift = best;
  }
  leftAt_ = pivot + shift;
  if (shift.x != 0 || shift.y != 0) MovePivotToScreenPoint(gameObject(), leftAt_);
}

void KeepClear::Inspect(Inspector& in) {
  in("area", area);
  in("avoidTag", avoidTag);
  in("gap", gap);
  in("keepFree", keepFree);
}

}  // namespace engine
