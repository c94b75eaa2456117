#pragma once

#include <filesystem>
#include <vector>

#include "content/EnemyData.h"
#include "content/LevelData.h"
#include "core/Achievement.h"

namespace content {

// Everything the designer tunes, read once at start-up.
struct GameData {
  static constexpr int kMaxLevels = 20;
  // Death-sound sets of the sound service: one per enemy kind 1..9.
  static constexpr int kDeathSoundSets = 9;

  std::filesystem::path directory;
  EnemyTable enemies;
  std::vector<LevelData> levels;                    // level 1 first
  std::vector<vornhold::Achievement> achievements;  // the achievements page, id order
};

// Reads data/enemies.json, data/achievements.json and data/levels/level01.json,
// level02.json, ... in order; the levels are numbered without gaps. Throws DataError naming the
// file and field of the first problem, so a malformed file stops start-up.
GameData LoadGameData(const std::filesystem::path& directory);

// The data directory of the game binary `executable`: share/vornhold of the prefix it is
// installed in, `data` one level up (a build folder in the source tree) or next to it, else the
// source tree's. `executable` may be empty.
std::filesystem::path FindDataDirectory(const std::filesystem::path& executable);

}  // namespace content
