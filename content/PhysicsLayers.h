#pragma once

#include <cstdint>

namespace content {

// Collision categories of the battle's colliders. Enemies are bodies, not
// areas: they meet the areas that listen for them (tower ranges, projectile
// blasts) and nothing else, so a crowd of them costs nothing among itself and
// the build spots never hear them walk by.
inline constexpr uint32_t kLayerDefault = 1;  // build spots, the dismiss area
inline constexpr uint32_t kLayerEnemy = 2;
inline constexpr uint32_t kLayerArea = 4;  // tower ranges and projectile areas

}  // namespace content
