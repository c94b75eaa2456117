#pragma once

#include <filesystem>

#include "towers/TowerCatalog.h"

namespace content {

// Reads data/towers.json. Throws DataError naming the file, the field and
// what was expected, so a malformed file stops start-up: every tower kind 1
// to 10 exactly once with the attack its kind fires, three levels each, every
// projectile a level names present and of the kind its tower fires, and
// every homing bullet fast enough to cross its tower's range within the 0.1 s
// it is given.
vornhold::TowerCatalog LoadTowerCatalog(const std::filesystem::path& file);

}  // namespace content
