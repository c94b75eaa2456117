/*
 * Works out each arrow's place, turn and alpha afresh every frame from the elapsed time, so
 * elapsed is the one value carried from frame to frame.
 */
#include "battle/RoadArrows.h"

#include <algorithm>
#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/math/Polyline.h"

namespace vornhold {

void RoadArrows::Update() {
  elapsed += time().deltaTime;
  if (elapsed >= seconds) {
    gameObject().SetActive(false);
    return;
  }
  std::vector<engine::Vec2> points;
  for (const engine::Ref<engine::GameObject>& w : waypoints)
    if (w) points.push_back(w->transform().position().xy());
  const float total = engine::PolylineLength(points);
  if (total <= 0) return;
  // The smaller of time shown and time left drives both fades: with the defaults, 0.3 and 6.7
  // seconds both give 0.5.
  const float inTime = std::clamp(std::min(elapsed, seconds - elapsed) / fadeSeconds, 0.0f, 1.0f);
  for (size_t k = 0; k < arrows.size(); ++k) {
    engine::SpriteRenderer* arrow = arrows[k].get();
    if (!arrow) continue;
    // The remainder brings an arrow past the end back to the start: arrow 2 after 4 seconds is at
    // 3.2 + 6 = 9.2, which on an 8-unit road becomes 1.2.
    const float along = std::fmod(static_cast<float>(k) * spacing + speed * elapsed, total);
    const engine::PolylinePoint p = engine::PointAlong(points, along);
    engine::Transform& t = arrow->transform();
    t.SetPosition({p.at.x, p.at.y, 0});
    t.localRotation = engine::Quat::FromEulerZ(std::atan2(p.leg.y, p.leg.x) * 180.0f / 3.14159265f);
    const float inEnds = std::clamp(std::min(along, total - along) / fadeUnits, 0.0f, 1.0f);
    arrow->color.a = alpha * inTime * inEnds;
  }
}

void RoadArrows::Inspect(engine::Inspector& in) {
  in("waypoints", waypoints);
  in("arrows", arrows);
  in("spacing", spacing);
  in("speed", speed);
  in("seconds", seconds);
  in("fadeSeconds", fadeSeconds);
  in("fadeUnits", fadeUnits);
  in("alpha", alpha);
  in("elapsed", elapsed);
}

}  // namespace vornhold
