#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/math/Vec.h"

namespace content {

// A road's walking surface and, around it, its border: how wide a road is
// drawn on the ground, in world units.
inline constexpr float kRoadWidth = 1.1f;
inline constexpr float kRoadDrawnWidth = kRoadWidth + 0.08f;

// Paints a level's ground: grass with seeded variation, tufts and flowers, and
// a dirt road about 1.1 units wide along each path. `paths` are polylines in
// world units with the origin at the image centre and y up. The same
// arguments always give the same picture.
engine::Bitmap PaintBattlefield(int widthPx, int heightPx, float pixelsPerUnit,
                                const std::vector<std::vector<engine::Vec2>>& paths, uint32_t seed);

}  // namespace content
