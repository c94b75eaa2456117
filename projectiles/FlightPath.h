#pragma once

#include <algorithm>

#include "engine/math/Vec.h"

namespace vornhold {

// Where a straight flight from `from` to `to` stands after `elapsedSeconds`.
// The last point is `to` itself rather than from + (to - from), which can
// miss it by a rounding step: arrival is told by exact equality.
inline engine::Vec3 FlightPoint(engine::Vec3 from, engine::Vec3 to, float elapsedSeconds,
                                float speed, float distance) {
  const float f = std::clamp(elapsedSeconds * speed / distance, 0.0f, 1.0f);
  if (f >= 1.0f) return to;
  return from + (to - from) * f;
}

}  // namespace vornhold
