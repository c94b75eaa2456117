/*
 * Turns a level into numbers once, then decides from them on each look. The constructor copies the
 * enemy paths as sample points and the tower spots as positions, so it has to run after the
 * level's objects exist. Act combines those with the live money and towers, scores each possible
 * purchase and passes at most one to SimPlayer. Nothing is remembered between looks, so a refused
 * purchase is simply weighed again next time. Strength shares the same Worth estimates but needs
 * no level.
 */
#include "app/AutoStrategy.h"

#include <cstdio>
#include <cstdlib>

#include "app/SimPlayer.h"
#include "battle/GameManagerBehavior.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnEnemyInTime.h"
#include "engine/loop/Engine.h"
#include "towers/Control.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

// PathInRange multiplies its count by this same step, so the spacing of the points and the length
// each one stands for stay equal.
constexpr float kSampleStep = 0.25f;
// How much more than one target an area or aura attack is taken to hit, and
// what a unit of slow is taken to be worth in damage per second.
constexpr float kSplash = 1.6f;
constexpr float kAura = 1.8f;
constexpr float kSlowWorth = 90;
constexpr int kOpeningTowers = 2;
constexpr int kDamageTowersBeforeSlow = 3;

// A missing waypoint drops both segments that touch it, and the rest of the path is still sampled.
void Sample(const Path& path, std::vector<engine::Vec2>& out) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (!path[i] || !path[i + 1]) continue;
    const engine::Vec2 a = path[i]->transform().position().xy();
    const engine::Vec2 b = path[i + 1]->transform().position().xy();
    const float length = (b - a).Length();
    // The start of a segment is included and its end is left to the next segment, so joints are
    // not counted twice. A segment 1 long gives points at 0, 0.25, 0.5 and 0.75. One of zero
    // length gives none, which also avoids dividing by zero.
    for (float s = 0; s < length; s += kSampleStep) out.push_back(a + (b - a) * (s / length));
  }
}

}  // namespace

AutoStrategy::AutoStrategy(engine::Engine& engine, const TowerCatalog& catalog,
                           std::vector<int> kinds)
    : engine_(&engine), catalog_(&catalog), kinds_(std::move(kinds)) {
  // Samples of all five paths go into one list, so a stretch shared by two paths counts twice and
  // draws towers accordingly.
  const auto sampleAll = [this](const auto& spawner) {
    for (const Path* path : {&spawner.waypoints, &spawner.waypoints2, &spawner.waypoints3,
                             &spawner.waypoints4, &spawner.waypoints5})
      Sample(*path, pathSamples_);
  };
  if (auto* spawner = engine.FindObjectOfType<SpawnEnemy>()) sampleAll(*spawner);
  if (auto* timed = engine.FindObjectOfType<SpawnEnemyInTime>()) sampleAll(*timed);
  // An index in spots_ must equal the index in control->tower, because Act uses it as the spot
  // number. An empty entry therefore gets a far-off position instead of being left out.
  if (Control* control = Control::instance.get())
    for (const auto& spot : control->tower)
      spots_.push_back(spot ? spot->transform().position().xy() : engine::Vec2{1e6f, 1e6f});
}

// The level is an index from 0 and is not checked here. Attacks this overload does not know give
// 0, which the other overload takes as the sign to look at the projectile.
float AutoStrategy::Worth(const TowerSpec& tower, int level) {
  const auto& l = tower.levels[static_cast<size_t>(level)];
  if (tower.attack == "SlowEnemies") return kSlowWorth * l.SlowSpeed;
  if (tower.attack == "AroundShotEnemies" || tower.attack == "AroundShotEnemies1" ||
      tower.attack == "AroundNSlowEnemies") {
    const bool toxic = tower.attack == "AroundNSlowEnemies";
    // The damage of an aura grows by these factors instead of a figure per level. With damage 10,
    // fireRate 2 and level index 1, a plain aura is worth 10 * 1.4 / 2 * 1.8 = 12.6.
    const float factor = level == 0   ? 1
                         : level == 1 ? (toxic ? 1.35f : 1.4f)
                                      : (toxic ? 1.7f : 1.8f);
    return tower.damage * factor / l.fireRate * kAura +
           (toxic ? kSlowWorth * l.SlowSpeed * 0.5f : 0);
  }
  return 0;  // the projectile kinds are valued by the caller, who has the catalogue
}

float AutoStrategy::Worth(const TowerCatalog& catalog, const TowerSpec& tower, int level) {
  if (float w = Worth(tower, level); w > 0) return w;
  const auto& l = tower.levels[static_cast<size_t>(level)];
  const ProjectileSpec* p = catalog.FindProjectile(l.projectile);
  if (!p) return 0.0f;
  // A projectile of damage 30 at fireRate 1.5 is worth 20, or 32 when it splashes.
  const float splash = p->type == "area" || p->type == "arcing" ? kSplash : 1;
  return static_cast<float>(p->damage) / l.fireRate * splash;
}

float AutoStrategy::Strength(const TowerCatalog& catalog, int kind) {
  // The test for empty levels is needed because Worth reads the first level unchecked.
  const TowerSpec* tower = catalog.FindKind(kind);
  if (!tower || tower->levels.empty()) return 0;
  return Worth(catalog, *tower, 0) * tower->range;
}

float AutoStrategy::PathInRange(engine::Vec2 at, float range) const {
  int inside = 0;
  // Comparing squares spares a root per point. Twelve points inside the circle, its edge included,
  // make 3 units of path.
  for (engine::Vec2 p : pathSamples_)
    if ((p - at).LengthSquared() <= range * range) ++inside;
  return static_cast<float>(inside) * kSampleStep;
}

void AutoStrategy::Act(SimPlayer& player) {
  Control* control = Control::instance.get();
  auto* gm = control ? control->gameManager.get() : nullptr;
  if (!control || !gm || gm->gameOver) return;
  const auto worth = [this](const TowerSpec& t, int level) { return Worth(*catalog_, t, level); };
  struct Option {
    bool build = false;
    int kind = 0, spot = 0, cost = 0;
    float ratio = 0;
  };
  Option best, bestAffordable;
  // A ratio of 0 means no choice yet, and the strict comparison means worthless options are never
  // taken. On a tie the earlier option stays.
  const auto consider = [&](const Option& o) {
    if (o.ratio > best.ratio) best = o;
    if (o.cost <= gm->MONEY() && o.ratio > bestAffordable.ratio) bestAffordable = o;
  };
  // Counted in a pass of its own, since the rule for slows below needs the total before the first
  // spot is weighed.
  int built = 0, damageTowers = 0;
  for (size_t s = 0; s < spots_.size(); ++s) {
    const TowerData* data = control->TowerDataOn(static_cast<int>(s));
    if (!data) continue;
    ++built;
    if (data->CurrentLevel().isMachineType != 2) ++damageTowers;
  }
  for (size_t s = 0; s < spots_.size(); ++s) {
    const int spot = static_cast<int>(s);
    if (TowerData* data = control->TowerDataOn(spot)) {
      const TowerLevel* next = data->getNextLevel();
      const TowerSpec* t = catalog_->FindKind(data->CurrentLevel().isMachineType);
      if (!next || !t || data->currentLevelIndex < 0) continue;
      const int level = data->currentLevelIndex;
      // Only the increase counts, over the same range before and after. A rise from 10 to 14 with
      // 6 units of path in range and a cost of 80 scores 4 * 6 / 80 = 0.3.
      const float gain =
          (worth(*t, level + 1) - worth(*t, level)) * PathInRange(spots_[s], t->range);
      consider(
          {false, t->kind, spot, next->cost, gain / static_cast<float>(std::max(next->cost, 1))});
      continue;
    }
    for (int kind : kinds_) {
      const TowerSpec* t = catalog_->FindKind(kind);
      if (!t) continue;
      // A slow is worth something only where others deal the damage.
      if (t->attack == "SlowEnemies" && damageTowers < kDamageTowersBeforeSlow) continue;
      const float value = worth(*t, 0) * PathInRange(spots_[s], t->range);
      consider({true, kind, spot, t->levels[0].cost,
                value / static_cast<float>(std::max(t->levels[0].cost, 1))});
    }
  }
  // Save up for the best buy unless something nearly as good is at hand;
  // the first towers are never saved for, the first waves come too soon.
  if (built < kOpeningTowers) best = bestAffordable;
  // This has to stay a reference, because the test two lines down tells the two candidates apart
  // by address.
  const Option& pick = best.cost <= gm->MONEY() ? best : bestAffordable;
  if (pick.ratio <= 0 || pick.cost > gm->MONEY()) return;
  // If the best option scores 0.8 and is too dear, an affordable one at 0.3 is passed up to save
  // money, while one at 0.45 is bought.
  if (&pick == &bestAffordable && pick.ratio < 0.5f * best.ratio) return;
  const bool done = pick.build ? player.Build(pick.kind, pick.spot) : player.Upgrade(pick.spot);
  if (std::getenv("VH_SIM_TRACE"))
    std::fprintf(stderr, "%7.2f %s kind %d spot %d cost %d -> %s\n", engine_->time().time,
                 pick.build ? "build" : "upgrade", pick.kind, pick.spot, pick.cost,
                 done ? "ok" : "refused");
}

}  // namespace vornhold::sim
