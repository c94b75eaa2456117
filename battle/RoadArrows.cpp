#include "battle/RoadArrows.h"

#include <algorithm>
#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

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
  float total = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) total += (points[i + 1] - points[i]).Length();
  if (total <= 0) return;
  const float inTime = std::clamp(std::min(elapsed, seconds - elapsed) / fadeSeconds, 0.0f, 1.0f);
  for (size_t k = 0; k < arrows.size(); ++k) {
    engine::SpriteRenderer* arrow = arrows[k].get();
    if (!arrow) continue;
    const float along = std::fmod(static_cast<float>(k) * spacing + speed * elapsed, total);
    // Walk the road to that distance.
    float left = along;
    size_t leg = 0;
    for (; leg + 2 < points.size(); ++leg) {
      const float length = (points[leg + 1] - points[leg]).Length();
      if (left <= length) break;
      left -= length;
    }
    const engine::Vec2 a = points[leg], b = points[leg + 1];
    const float length = (b - a).Length();
    const engine::Vec2 at = length > 0 ? a + (b - a) * (std::min(left, length) / length) : a;
    engine::Transform& t = arrow->transform();
    t.SetPosition({at.x, at.y, 0});
    t.localRotation =
        engine::Quat::FromEulerZ(std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f);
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
