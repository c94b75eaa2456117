#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Inspector;
}

namespace vornhold {

// One wave: four parallel arrays with one entry per enemy group.
struct Wave {
  std::vector<engine::TemplateRef> enemyPrefab;
  std::vector<float> spawnInterval;  // seconds between two spawns of the group, at Easy
  std::vector<int32_t> maxEnemies;
  std::vector<int32_t> numberWave;  // the group's path code, 1 to 7

  // The groups all four arrays describe; data that breaks the parallel
  // arrays is cut to what they share rather than read out of bounds.
  size_t groupCount() const;

  void Inspect(engine::Inspector& in);
};

}  // namespace vornhold
