#include "app/AutoStrategy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/SimPlayer.h"
#include "battle/GameManagerBehavior.h"
#include "content/EnemyData.h"
#include "content/LevelData.h"
#include "engine/core/BitCast.h"
#include "engine/loop/Engine.h"
#include "towers/Control.h"
#include "towers/PickGun.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

constexpr float kSampleStep = 0.25f;
// Spawn intervals shorter than this are read as this: enemies released
// closer together push into one another's place on the road.
constexpr float kShortestInterval = 0.2f;
// On a level won by kills the kills of an aura do not count, so the share
// of its damage that finishes enemies is lost to the target: an aura is
// worth this much of what it deals.
constexpr float kAuraOnTimedLevel = 0.2f;
// A slow tower about to be placed is assumed to share its road with this
// many damage towers of the team's best kind.
constexpr float kExpectedCover = 2;
// The best few spots of a level tell how well a kind serves it.
constexpr size_t kFitSpots = 4;
constexpr int kOpeningTowers = 2;
constexpr int kDamageTowersBeforeSlow = 3;

bool IsAura(const TowerSpec& t) {
  return t.attack == "AroundShotEnemies" || t.attack == "AroundShotEnemies1" ||
         t.attack == "AroundNSlowEnemies";
}

bool IsSlow(const TowerSpec& t) {
  return t.attack == "SlowEnemies";
}

// The pulse factor of an aura kind at a level index.
float PulseFactor(const TowerSpec& t, int level) {
  const bool toxic = t.attack == "AroundNSlowEnemies";
  return level == 0 ? 1 : level == 1 ? (toxic ? 1.35f : 1.4f) : (toxic ? 1.7f : 1.8f);
}

// The paths a group's path code sends its enemies along, with the share of
// them each gets.
std::vector<std::pair<int, float>> PathsOfCode(int code) {
  switch (code) {
    case 5:
      return {{2, 0.5f}, {3, 0.5f}};
    case 6:
      return {{4, 1}};
    case 7:
      return {{0, 0.5f}, {1, 0.5f}};
    default:
      return {{code - 1, 1}};
  }
}

}  // namespace

FieldView FieldView::Of(const content::LevelData& level, const content::EnemyTable& enemies,
                        int grade) {
  FieldView field;
  field.timed = level.timed();
  field.spots = level.spots;
  const size_t paths = level.paths.size();
  for (size_t p = 0; p < paths; ++p) {
    const auto& path = level.paths[p];
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const engine::Vec2 a = path[i], b = path[i + 1];
      const float length = (b - a).Length();
      for (float s = 0; s < length; s += kSampleStep)
        field.samples.push_back({a + (b - a) * (s / length), static_cast<int>(p)});
    }
  }
  // The crowd an enemy walks in: every group of its wave on its road adds
  // one enemy per (interval × speed) of road. Averaged over the level's
  // enemies, so a crowded wave weighs by its size.
  const float pace = field.timed ? 1.0f : grade == 3 ? 0.75f : grade == 2 ? 0.88f : 1.0f;
  std::vector<double> crowdSum(paths, 0), enemiesOn(paths, 0);
  std::map<std::string, double> byKind;
  double count = 0;
  for (const content::WaveData& wave : level.waves) {
    std::vector<double> density(paths, 0), onPath(paths, 0);
    for (size_t g = 0; g < wave.enemyPrefab.size(); ++g) {
      const content::EnemyKind* kind = enemies.Find(wave.enemyPrefab[g]);
      const int n = wave.maxEnemies[g];
      if (!kind || n <= 0) continue;
      const float interval = std::max(wave.spawnInterval[g] * pace, kShortestInterval);
      const float speed = std::max(kind->speed, 0.1f);
      byKind[kind->name] += n;
      count += n;
      for (auto [p, share] : PathsOfCode(wave.numberWave[g])) {
        if (p < 0 || static_cast<size_t>(p) >= paths) continue;
        // A group of one is no crowd.
        if (n > 1) density[static_cast<size_t>(p)] += share / (interval * speed);
        onPath[static_cast<size_t>(p)] += share * n;
      }
    }
    for (size_t p = 0; p < paths; ++p) {
      crowdSum[p] += density[p] * onPath[p];
      enemiesOn[p] += onPath[p];
    }
  }
  field.density.resize(paths, 0);
  for (size_t p = 0; p < paths; ++p)
    field.density[p] = enemiesOn[p] > 0 ? static_cast<float>(crowdSum[p] / enemiesOn[p]) : 0;
  for (const auto& [name, n] : byKind) {
    const content::EnemyKind* kind = enemies.Find(name);
    field.walkers.push_back(
        {kind->health, std::max(kind->speed, 0.1f), static_cast<float>(n / std::max(count, 1.0))});
  }
  return field;
}

float FieldView::ShareNotWasted(float damage) const {
  if (damage <= 0 || walkers.empty()) return 1;
  float share = 0;
  for (const Walker& w : walkers) share += w.share * std::min(damage, w.health) / damage;
  return share;
}

float FieldView::SlowGain(float slow) const {
  float gain = 0;
  for (const Walker& w : walkers) gain += w.share * slow / std::max(w.speed - slow, 0.1f);
  return gain;
}

namespace {

uint32_t Bits(float v) {
  return engine::BitCast<uint32_t>(v);
}

}  // namespace

const FieldView::Circle& FieldView::CircleAt(engine::Vec2 at, float range) const {
  const std::array<uint32_t, 3> key{Bits(at.x), Bits(at.y), Bits(range)};
  const auto found = circles_.find(key);
  if (found != circles_.end()) return found->second;
  int inside = 0;
  float crowd = 0;
  for (const Sample& s : samples)
    if ((s.at - at).LengthSquared() <= range * range) {
      ++inside;
      crowd += density[static_cast<size_t>(s.path)] * kSampleStep;
    }
  return circles_[key] = {static_cast<float>(inside) * kSampleStep, crowd};
}

float FieldView::RoadInRange(engine::Vec2 at, float range) const {
  return CircleAt(at, range).road;
}

float FieldView::CrowdInRange(engine::Vec2 at, float range) const {
  return CircleAt(at, range).crowd;
}

float FieldView::RoadInBoth(engine::Vec2 a, float rangeA, engine::Vec2 b, float rangeB) const {
  const std::array<uint32_t, 6> key{Bits(a.x), Bits(a.y), Bits(rangeA),
                                    Bits(b.x), Bits(b.y), Bits(rangeB)};
  const auto found = lenses_.find(key);
  if (found != lenses_.end()) return found->second;
  int inside = 0;
  for (const Sample& s : samples)
    if ((s.at - a).LengthSquared() <= rangeA * rangeA &&
        (s.at - b).LengthSquared() <= rangeB * rangeB)
      ++inside;
  return lenses_[key] = static_cast<float>(inside) * kSampleStep;
}

AutoStrategy::AutoStrategy(engine::Engine& engine, const TowerCatalog& catalog,
                           std::vector<int> kinds, FieldView field)
    : engine_(&engine), catalog_(&catalog), kinds_(std::move(kinds)), field_(std::move(field)) {
  // The spots are numbered as the level's control holds them.
  if (Control* control = Control::instance.get()) {
    field_.spots.clear();
    for (const auto& spot : control->tower)
      field_.spots.push_back(spot ? spot->transform().position().xy() : engine::Vec2{1e6f, 1e6f});
  }
}

float AutoStrategy::Worth(const TowerCatalog& catalog, const TowerSpec& tower, int level) {
  const auto& l = tower.levels[static_cast<size_t>(level)];
  if (IsSlow(tower)) return 0;
  if (IsAura(tower)) return tower.damage * PulseFactor(tower, level) / l.fireRate;
  const ProjectileSpec* p = catalog.FindProjectile(l.projectile);
  return p ? static_cast<float>(p->damage) / l.fireRate : 0.0f;
}

float AutoStrategy::ValueAt(const TowerCatalog& catalog, const TowerSpec& tower, int level,
                            const FieldView& field, engine::Vec2 spot,
                            const std::vector<Cover>& covering) {
  const auto& l = tower.levels[static_cast<size_t>(level)];
  const float road = field.RoadInRange(spot, tower.range);
  if (road <= 0) return 0;
  const float crowd = field.CrowdInRange(spot, tower.range);
  float value = Worth(catalog, tower, level) * road;
  const ProjectileSpec* p = catalog.FindProjectile(l.projectile);
  // A hit bigger than what is left of an enemy's health is partly wasted.
  value *= field.ShareNotWasted(p ? static_cast<float>(p->damage) : tower.damage);
  if (IsAura(tower)) {
    // Every enemy in range takes the pulse.
    value *= std::max(1.0f, crowd) * (field.timed ? kAuraOnTimedLevel : 1.0f);
  } else if (p && (p->type == "area" || p->type == "arcing")) {
    // A blast catches the enemies on its stretch of road, never more than
    // are in range.
    const float perUnit = crowd / road;
    value *= std::clamp(1 + 2 * p->area * perUnit, 1.0f, std::max(1.0f, crowd));
  }
  if (l.SlowSpeed > 0) {
    // A slowed enemy spends longer in the damage towers' reach: the towers
    // covering the same road deal that much more there.
    const float gain = field.SlowGain(l.SlowSpeed);
    float covered = 0;
    for (const Cover& c : covering)
      covered += c.perUnit * field.RoadInBoth(spot, tower.range, c.at, c.range);
    // The Toxic tower's slow stops while it has just killed, and lasts a
    // moment after a pulse; half of it is counted.
    value += gain * covered * (IsSlow(tower) ? 1.0f : 0.5f);
  }
  return value;
}

float AutoStrategy::FitFor(const TowerCatalog& catalog, int kind, const FieldView& field,
                           const std::vector<int>& team) {
  const TowerSpec* tower = catalog.FindKind(kind);
  if (!tower || tower->levels[0].cost <= 0) return 0;
  std::vector<float> ratios;
  for (engine::Vec2 spot : field.spots) {
    std::vector<Cover> covering;
    if (tower->levels[0].SlowSpeed > 0) {
      // Beside the team's best damage tower for this spot.
      float best = 0;
      Cover cover;
      for (int other : team) {
        const TowerSpec* t = catalog.FindKind(other);
        if (!t || IsSlow(*t)) continue;
        const float road = field.RoadInRange(spot, t->range);
        if (road <= 0) continue;
        const float perUnit = ValueAt(catalog, *t, 0, field, spot, {}) / road;
        if (perUnit > best) {
          best = perUnit;
          cover = {spot, t->range, perUnit * kExpectedCover};
        }
      }
      if (best > 0) covering.push_back(cover);
    }
    ratios.push_back(ValueAt(catalog, *tower, 0, field, spot, covering) /
                     static_cast<float>(tower->levels[0].cost));
  }
  std::sort(ratios.begin(), ratios.end(), std::greater<>());
  const size_t n = std::min(kFitSpots, ratios.size());
  float sum = 0;
  for (size_t i = 0; i < n; ++i) sum += ratios[i];
  return n > 0 ? sum / static_cast<float>(n) : 0;
}

std::string AutoStrategy::Ranking() const {
  std::vector<std::pair<float, int>> fits;
  for (int kind : kinds_) fits.push_back({FitFor(*catalog_, kind, field_, kinds_), kind});
  std::stable_sort(fits.begin(), fits.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string ranking;
  for (const auto& fit : fits) ranking += PickGun::CharOf(fit.second);
  return ranking;
}

void AutoStrategy::Act(SimPlayer& player) {
  Control* control = Control::instance.get();
  auto* gm = control ? control->gameManager.get() : nullptr;
  if (!control || !gm || gm->gameOver) return;
  struct Option {
    bool build = false;
    int kind = 0, spot = 0, cost = 0;
    float ratio = 0;
  };
  Option best, bestAffordable;
  const auto consider = [&](const Option& o) {
    if (o.ratio > best.ratio) best = o;
    if (o.cost <= gm->MONEY() && o.ratio > bestAffordable.ratio) bestAffordable = o;
  };
  // The damage towers standing, for the slows' value.
  int built = 0, damageTowers = 0;
  std::vector<Cover> covering;
  for (size_t s = 0; s < field_.spots.size(); ++s) {
    const TowerData* data = control->TowerDataOn(static_cast<int>(s));
    if (!data) continue;
    ++built;
    const TowerSpec* t = catalog_->FindKind(data->CurrentLevel().isMachineType);
    if (!t || IsSlow(*t) || data->currentLevelIndex < 0) continue;
    ++damageTowers;
    const float road = field_.RoadInRange(field_.spots[s], t->range);
    if (road > 0)
      covering.push_back(
          {field_.spots[s], t->range,
           ValueAt(*catalog_, *t, data->currentLevelIndex, field_, field_.spots[s], {}) / road});
  }
  std::vector<Cover> others;  // reused from call to call
  const auto valueAt = [&](const TowerSpec& t, int level, size_t spot) {
    others.clear();
    for (const Cover& c : covering)
      if (c.at.x != field_.spots[spot].x || c.at.y != field_.spots[spot].y) others.push_back(c);
    return ValueAt(*catalog_, t, level, field_, field_.spots[spot], others);
  };
  for (size_t s = 0; s < field_.spots.size(); ++s) {
    const int spot = static_cast<int>(s);
    if (TowerData* data = control->TowerDataOn(spot)) {
      const TowerLevel* next = data->getNextLevel();
      const TowerSpec* t = catalog_->FindKind(data->CurrentLevel().isMachineType);
      if (!next || !t || data->currentLevelIndex < 0) continue;
      const int level = data->currentLevelIndex;
      const float gain = valueAt(*t, level + 1, s) - valueAt(*t, level, s);
      consider(
          {false, t->kind, spot, next->cost, gain / static_cast<float>(std::max(next->cost, 1))});
      continue;
    }
    for (int kind : kinds_) {
      const TowerSpec* t = catalog_->FindKind(kind);
      if (!t) continue;
      // A slow is worth something only where others deal the damage.
      if (IsSlow(*t) && damageTowers < kDamageTowersBeforeSlow) continue;
      consider({true, kind, spot, t->levels[0].cost,
                valueAt(*t, 0, s) / static_cast<float>(std::max(t->levels[0].cost, 1))});
    }
  }
  // Save up for the best buy unless something nearly as good is at hand;
  // the first towers are never saved for, the first waves come too soon.
  if (built < kOpeningTowers) best = bestAffordable;
  const Option& pick = best.cost <= gm->MONEY() ? best : bestAffordable;
  if (pick.ratio <= 0 || pick.cost > gm->MONEY()) return;
  if (&pick == &bestAffordable && pick.ratio < 0.5f * best.ratio) return;
  const bool done = pick.build ? player.Build(pick.kind, pick.spot) : player.Upgrade(pick.spot);
  if (done)
    spent_[pick.kind] += pick.cost;
  else if (pick.build)
    ++refused_;
  if (std::getenv("VH_SIM_TRACE"))
    std::fprintf(stderr, "%7.2f %s kind %d spot %d cost %d -> %s\n", engine_->time().time,
                 pick.build ? "build" : "upgrade", pick.kind, pick.spot, pick.cost,
                 done ? "ok" : "refused");
}

}  // namespace vornhold::sim
