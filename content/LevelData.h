#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/Land.h"
#include "engine/math/Vec.h"

namespace content {

struct EnemyTable;

// One wave as the designer writes it: four parallel lists, one entry per
// enemy group. The format is documented in data/levels/README.md.
struct WaveData {
  std::vector<std::string> enemyPrefab;  // enemy kind names
  std::vector<float> spawnInterval;      // seconds between two spawns, at Easy
  std::vector<int32_t> maxEnemies;
  std::vector<int32_t> numberWave;  // path code 1..7

  bool operator==(const WaveData&) const = default;
};

struct DecoData {
  std::string sprite;
  engine::Vec2 at;

  bool operator==(const DecoData&) const = default;
};

struct LevelData {
  static constexpr int kMaxPaths = 5;
  static constexpr int kGrades = 3;
  // What the loader accepts (data/levels/README.md), far above any real
  // level; the editor keeps within the same.
  static constexpr int kMaxSpots = 24;
  static constexpr size_t kMaxWaypoints = 48;
  static constexpr float kMaxPathLength = 200;  // units along a road
  static constexpr size_t kMaxDecorations = 200;
  static constexpr size_t kMaxWaves = 100;
  static constexpr size_t kMaxGroups = 50;
  static constexpr int32_t kMaxGroupSize = 500;
  static constexpr int64_t kMaxEnemiesPerWave = 500;
  static constexpr int64_t kMaxEnemiesPerLevel = 5000;
  static constexpr float kMaxInterval = 600;
  static constexpr int32_t kMaxMoney = 1000000;
  static constexpr int32_t kMaxHealth = 10000;
  static constexpr int32_t kMaxTimeBetweenWaves = 60;
  static constexpr float kMaxTimeUp = 3600;
  // Where a point may stand, in world units from the middle of the field: the
  // battlefield seen at every screen shape from 4:3 to 21:9 (17.8 by 10 units
  // at 16:9), with room off its edges for entries.
  static constexpr float kFieldHalfWidth = 20;
  static constexpr float kFieldHalfHeight = 12;

  std::string file;    // as named in messages
  int32_t number = 0;  // 1-based; the level's build index is the same number
  std::string name;
  std::string author;                            // who made the level; empty for ours
  std::vector<std::vector<engine::Vec2>> paths;  // world units; path 1 first
  engine::Vec2 base;
  std::vector<engine::Vec2> spots;
  std::array<int32_t, kGrades> money{};  // Easy, Medium, Hard
  std::array<int32_t, kGrades> health{};
  int32_t timeBetweenWaves = 5;
  float timeUp = 0;  // above 0: a timed level with this many seconds on its clock
  // A timed level's kills to reach by the end of the clock, at Easy, Medium,
  // Hard. The shipped levels' battles take theirs from the level state, which
  // the files repeat; a player's level has only the file's.
  std::array<int32_t, kGrades> killTarget{};
  std::vector<WaveData> waves;
  std::vector<DecoData> deco;
  // Where the battle is fought: the ground's look, and the castle's sprite
  // (the land's own unless the file names another).
  Land land = Land::Meadow;
  std::string castle = CastleSprite(Land::Meadow);
  std::vector<Water> water;

  bool timed() const { return timeUp > 0; }
  bool operator==(const LevelData&) const = default;
  // The largest number of groups in any wave: the size of the spawner's
  // per-group arrays.
  size_t maxGroups() const;
};

// Reads and checks one level file. Throws DataError naming `label` and the field.
LevelData LoadLevel(const std::filesystem::path& file, const std::string& label, int32_t number,
                    const EnemyTable& enemies);
// The same from a file's text, already read.
LevelData ReadLevelText(std::string_view text, const std::string& label, int32_t number,
                        const EnemyTable& enemies);

}  // namespace content
