#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Random;
}

namespace vornhold {

using Path = std::vector<engine::Ref<engine::GameObject>>;
// A level's five paths, `waypoints` to `waypoints5`.
using PathSet = std::array<const Path*, 5>;

// The path a group's code gives a spawned enemy: 1-4 the paths 1-4, 6 the
// fifth path, 5 path 3 or 4 and 7 path 1 or 2 with equal chance (drawn per
// enemy). Any other code gives no path: the enemy keeps its template's.
const Path* PathForCode(int32_t code, const PathSet& paths, engine::Random& random);
// The roads (1 to 5, `waypoints` to `waypoints5`) a code may send an enemy
// down, as PathForCode draws them; none for a code that gives no path.
std::vector<int32_t> RoadsOfCode(int32_t code);

}  // namespace vornhold
