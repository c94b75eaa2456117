/*
 * Places the walkers purely from `elapsed`, so none keeps a state of its own: Update adds the
 * frame's time and Walk sets every position and picture anew.
 */
#include "frontend/TitleParade.h"

#include <cmath>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/math/Polyline.h"

namespace vornhold {

int TitleParade::ArtDirection(engine::Vec2 leg) {
  const float degrees = std::atan2(leg.y, leg.x) * 180.0f / 3.14159265f;
  const int d = static_cast<int>(std::lround(degrees / 45.0f));
  // In C++ % keeps the sign: a leg straight down is -90 degrees, gives -2 and is brought to 6.
  return ((d % 8) + 8) % 8;
}

void TitleParade::Update() {
  elapsed += time().deltaTime;
  Walk();
}

void TitleParade::Walk() {
  const float total = engine::PolylineLength(road);
  // On a road without length the fmod below would have a zero divisor and yield NaN positions.
  if (total <= 0) return;
  for (size_t w = 0; w < walkers.size(); ++w) {
    engine::SpriteRenderer* walker = walkers[w].get();
    if (!walker) continue;
    // The first walker leads; each one after it comes `spacing` behind.
    const float along =
        std::fmod(speed * elapsed + spacing * static_cast<float>(walkers.size() - 1 - w), total);
    const engine::PolylinePoint p = engine::PointAlong(road, along);
    engine::Transform& t = walker->transform();
    t.localPosition = {p.at.x, p.at.y, t.localPosition.z};
    if (w < looks.size()) walker->sprite = looks[w] + std::to_string(ArtDirection(p.leg));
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
