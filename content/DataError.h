#pragma once

#include <stdexcept>
#include <string>

namespace content {

// A data file the game cannot start with. The message names the file, the
// field and what was expected, e.g.
// "data/levels/level03.json: waves[2].maxEnemies has 2 entries, enemyPrefab has 3".
struct DataError : std::runtime_error {
  explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace content
