#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The stats of one enemy kind, from data/enemies.json. `name` is the template
// name ("1Enemy"); the battle tells "7Enemy", "8Enemy" and "9Enemy" apart by
// the names of their copies.
struct EnemyKind {
  std::string name;
  std::string art;      // the kind in the art's sprite names, enemy/<art>/<direction>
  std::string about;    // a line for the designer; not shown
  std::string title;    // the kind's name on the information panel; `name` when not given
  std::string special;  // what the information panel says sets the kind apart
  float health = 100;
  float speed = 1;    // world units per second
  float size = 0.6f;  // diameter of its trigger circle, world units
  int32_t value = 0;  // money paid for the kill
  int32_t scoreBonus = 0;
  int32_t indexSound = 0;  // death-sound set of the sound service
  std::string splitsInto;  // "9Enemy" only: the kind of the two it releases
};

struct EnemyTable {
  std::vector<EnemyKind> kinds;
  const EnemyKind* Find(std::string_view name) const;
};

// Reads and checks the enemy kinds; `label` names the file in messages and
// `soundSets` is the size of the sound service's death-sound table. Throws
// DataError.
EnemyTable LoadEnemies(const std::filesystem::path& file, const std::string& label, int soundSets);

}  // namespace content
