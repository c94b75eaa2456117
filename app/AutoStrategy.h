#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
}

namespace vornhold {
struct TowerCatalog;
struct TowerSpec;
}  // namespace vornhold

namespace vornhold::sim {

class SimPlayer;

// The built-in greedy player of `sim --plan auto`. It values a tower by its
// damage per second (an estimate per kind: splash and auras count for more
// than one target, slows as the damage they let the others deal) times the
// length of path inside its range, and each time it looks it buys whatever
// build or upgrade gives the most value per coin, saving up when the best
// one is not yet affordable.
class AutoStrategy {
 public:
  AutoStrategy(engine::Engine& engine, const TowerCatalog& catalog, std::vector<int> kinds);

  // Looks at the level and acts at most once.
  void Act(SimPlayer& player);

  // The estimated damage per second of a kind at a level index, against one
  // enemy standing in range.
  static float Worth(const TowerSpec& tower, int level);
  // The same for every kind, projectile kinds included.
  static float Worth(const TowerCatalog& catalog, const TowerSpec& tower, int level);
  // What a kind is worth to a loadout before any level is seen: the damage
  // per second of its first level times its range, 0 for an unknown kind.
  static float Strength(const TowerCatalog& catalog, int kind);

 private:
  float PathInRange(engine::Vec2 at, float range) const;

  engine::Engine* engine_;
  const TowerCatalog* catalog_;
  std::vector<int> kinds_;
  std::vector<engine::Vec2> pathSamples_;  // points every kSampleStep along every path
  std::vector<engine::Vec2> spots_;
};

}  // namespace vornhold::sim
