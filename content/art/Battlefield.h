#pragma once

#include <cstdint>

#include "content/art/Land.h"
#include "engine/gfx/Bitmap.h"

namespace content {

// A road's walking surface and, around it, its border: how wide a road is
// drawn on the ground, in world units.
inline constexpr float kRoadWidth = 1.1f;
inline constexpr float kRoadDrawnWidth = kRoadWidth + 0.08f;

// Paints a level's ground in its land: the land's own ground, small details
// and road surface, the water with a crossing wherever a road goes over it,
// and a road about 1.1 units wide along each of the plan's roads. The
// plan's points are in world units with the origin at the image centre and
// y up. The same arguments always give the same picture.
engine::Bitmap PaintBattlefield(int widthPx, int heightPx, float pixelsPerUnit,
                                const GroundPlan& plan, uint32_t seed);

}  // namespace content
