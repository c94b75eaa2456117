/*
 * Cuts a wave's four parallel arrays to their shortest length: sizes 3, 3, 2 and 3 give 2 groups,
 * one empty array none.
 */
#include "battle/Wave.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"

namespace vornhold {

size_t Wave::groupCount() const {
  return std::min({enemyPrefab.size(), spawnInterval.size(), maxEnemies.size(), numberWave.size()});
}

void Wave::Inspect(engine::Inspector& in) {
  in("enemyPrefab", enemyPrefab);
  in("spawnInterval", spawnInterval);
  in("maxEnemies", maxEnemies);
  in("numberWave", numberWave);
}

}  // namespace vornhold
