#pragma once

#include <string>

#include "content/LevelData.h"

namespace content {

// The level file that reads back as `level` (data/levels/README.md), laid out
// as the shipped files are: one line per road, wave and decoration. Numbers
// are written in the fewest digits that read back to the same value, and
// optional fields only when they differ from their default.
std::string LevelFileText(const LevelData& level);

}  // namespace content
