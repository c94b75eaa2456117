/*
 * Evaluates a keyed track at a given time.
 */
#include "engine/gfx/MotionSet.h"

namespace engine {

float MotionTrack::Sample(float t) const {
  // Without keys the result changes nothing: 0 for offsets, 1 for factors.
  if (keys.empty())
    return property == Property::SlideX || property == Property::SlideY ||
                   property == Property::Rotation
               ? 0.0f
               : 1.0f;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      const float span = t1 - t0;
      // Keys (0, 1) and (0.5, 3) sampled at 0.25 give 2.
      return span > 0 ? v0 + (v1 - v0) * (t - t0) / span : v1;
    }
  }
  return keys.back().second;
}

}  // namespace engine
