#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class Engine;
}

namespace content {
struct LevelData;
struct EnemyTable;
}  // namespace content

namespace vornhold {
struct TowerCatalog;
struct TowerSpec;
}  // namespace vornhold

namespace vornhold::sim {

class SimPlayer;

// What the built-in player knows of a level, before and during its battle:
// the roads as points every quarter unit, the build spots, and how crowded
// each road gets while a wave walks it (read from the level's waves, as a
// player learns it by playing).
struct FieldView {
  struct Sample {
    engine::Vec2 at;
    int path = 0;
  };
  std::vector<Sample> samples;
  std::vector<engine::Vec2> spots;
  std::vector<float> density;  // enemies per unit of road during a wave, per path
  // The level's enemies by kind: health, walking speed and share of the count.
  struct Walker {
    float health = 1, speed = 1, share = 0;
  };
  std::vector<Walker> walkers;
  bool timed = false;  // won by kills, of which auras' do not count

  static FieldView Of(const content::LevelData& level, const content::EnemyTable& enemies,
                      int grade);

  // Length of road inside a circle, and the enemies expected inside it.
  float RoadInRange(engine::Vec2 at, float range) const;
  float CrowdInRange(engine::Vec2 at, float range) const;
  // Length of road inside both circles.
  float RoadInBoth(engine::Vec2 a, float rangeA, engine::Vec2 b, float rangeB) const;
  // Of a hit of `damage`, the share the average enemy still has health for.
  float ShareNotWasted(float damage) const;
  // How much longer the average enemy takes over a stretch of road when
  // slowed by `slow`, as a share of its unslowed time.
  float SlowGain(float slow) const;

 private:
  // The player asks about the same few spots and ranges every time it looks, and the road
  // never changes during a battle: each answer is counted once over the samples and kept.
  struct Circle {
    float road = 0, crowd = 0;
  };
  struct KeyHash {
    template <size_t N>
    size_t operator()(const std::array<uint32_t, N>& key) const {
      uint64_t h = 0xcbf29ce484222325ull;
      for (uint32_t k : key) h = (h ^ k) * 0x100000001b3ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  const Circle& CircleAt(engine::Vec2 at, float range) const;
  mutable std::unordered_map<std::array<uint32_t, 3>, Circle, KeyHash> circles_;
  mutable std::unordered_map<std::array<uint32_t, 6>, float, KeyHash> lenses_;
};

// The built-in greedy player of `sim --plan auto`. It values a tower by the
// damage it deals to the enemies passing a spot: damage per second times the
// road inside its range, times the enemies it strikes at once (one for a
// bullet; those inside the blast for shells; every enemy in range for an
// aura, which is what the level's crowding gives). A slow is valued as the
// extra time it gives the damage towers covering the same road. Each time
// it looks it buys whatever build or upgrade gives the most value per coin,
// saving up when the best one is not yet affordable.
class AutoStrategy {
 public:
  AutoStrategy(engine::Engine& engine, const TowerCatalog& catalog, std::vector<int> kinds,
               FieldView field);

  // Looks at the level and acts at most once.
  void Act(SimPlayer& player);

  // The estimated damage per second of a kind at a level index, against one
  // enemy standing in range (aura kinds: against each enemy in range), 0 for
  // a kind that only slows.
  static float Worth(const TowerCatalog& catalog, const TowerSpec& tower, int level);
  // The value of a tower of a kind at a level index on a spot of the field.
  // `covering` is the value of the damage towers around, for slows: a list
  // of (position, range, value per unit of road).
  struct Cover {
    engine::Vec2 at;
    float range = 0, perUnit = 0;
  };
  static float ValueAt(const TowerCatalog& catalog, const TowerSpec& tower, int level,
                       const FieldView& field, engine::Vec2 spot,
                       const std::vector<Cover>& covering);
  // How well a kind serves a level before its battle: the value per coin of
  // its first level on the level's best few spots (slows beside the best of
  // `team`'s damage kinds). 0 for an unknown kind.
  static float FitFor(const TowerCatalog& catalog, int kind, const FieldView& field,
                      const std::vector<int>& team);

  // The kinds it plays with, the one that serves this level best first (by
  // FitFor, beside the others), as the loadout writes them.
  std::string Ranking() const;

  // Coins spent on each kind in this battle, builds and upgrades.
  const std::map<int, int>& spent() const { return spent_; }
  // Builds it chose but a finger could not make: the spot off the screen or
  // under the HUD.
  int refused() const { return refused_; }

 private:
  engine::Engine* engine_;
  const TowerCatalog* catalog_;
  std::vector<int> kinds_;
  FieldView field_;
  std::map<int, int> spent_;
  int refused_ = 0;
};

}  // namespace vornhold::sim
