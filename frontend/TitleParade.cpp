#include "frontend/TitleParade.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

int TitleParade::ArtDirection(engine::Vec2 leg) {
  const float degrees = std::atan2(leg.y, leg.x) * 180.0f / 3.14159265f;
  const int d = static_cast<int>(std::lround(degrees / 45.0f));
  return ((d % 8) + 8) % 8;
}

void TitleParade::Update() {
  elapsed += time().deltaTime;
  Walk();
}

void TitleParade::Walk() {
  float total = 0;
  for (size_t i = 0; i + 1 < road.size(); ++i) total += (road[i + 1] - road[i]).Length();
  if (total <= 0) return;
  for (size_t w = 0; w < walkers.size(); ++w) {
    engine::SpriteRenderer* walker = walkers[w].get();
    if (!walker) continue;
    // The first walker leads; each one after it comes `spacing` behind.
    float left =
        std::fmod(speed * elapsed + spacing * static_cast<float>(walkers.size() - 1 - w), total);
    size_t leg = 0;
    for (; leg + 2 < road.size(); ++leg) {
      const float length = (road[leg + 1] - road[leg]).Length();
      if (left <= length) break;
      left -= length;
    }
    const engine::Vec2 a = road[leg], b = road[leg + 1];
    const float length = (b - a).Length();
    const engine::Vec2 at = length > 0 ? a + (b - a) * (std::min(left, length) / length) : a;
    engine::Transform& t = walker->transform();
    t.localPosition = {at.x, at.y, t.localPosition.z};
    if (w < looks.size()) walker->sprite = looks[w] + std::to_string(ArtDirection(b - a));
  }
}

void TitleParade::Inspect(engine::Inspector& in) {
  in("road", road);
  in("walkers", walkers);
  in("looks", looks);
  in("speed", speed);
  in("spacing", spacing);
  in("elapsed", elapsed);
}

}  // namespace vornhold
