#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// A point reached by walking along a polyline, and the leg it lies on (from
// that leg's first point to its last).
struct PolylinePoint {
  Vec2 at;
  Vec2 leg;
};

float PolylineLength(const std::vector<Vec2>& points);
// The point `distance` units along the polyline from its first point, held
// at its ends; a polyline of fewer than two points gives its only point (or
// the origin) and no leg.
PolylinePoint PointAlong(const std::vector<Vec2>& points, float distance);

}  // namespace engine
