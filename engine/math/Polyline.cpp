/*
 * Measures a polyline and finds the point at a given distance along it by walking its legs from
 * the first.
 */
#include "engine/math/Polyline.h"

#include <algorithm>

namespace engine {

float PolylineLength(const std::vector<Vec2>& points) {
  float total = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) total += (points[i + 1] - points[i]).Length();
  return total;
}

PolylinePoint PointAlong(const std::vector<Vec2>& points, float distance) {
  if (points.size() < 2) return {points.empty() ? Vec2{} : points.front(), {}};
  float left = std::max(distance, 0.0f);
  size_t leg = 0;
  // Stops on the last leg at the latest: distance 9 over legs of 3 and 4 leaves 6 there, which the
  // min below cuts to 4.
  for (; leg + 2 < points.size(); ++leg) {
    const float length = (points[leg + 1] - points[leg]).Length();
    if (left <= length) break;
    left -= length;
  }
  const Vec2 a = points[leg], b = points[leg + 1];
  const float length = (b - a).Length();
  const Vec2 at = length > 0 ? a + (b - a) * (std::min(left, length) / length) : a;
  return {at, b - a};
}

}  // namespace engine
