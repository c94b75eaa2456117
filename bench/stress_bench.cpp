// The whole game stepping a crowded battle: level 3's scene with its roads, sixty towers of
// every kind from the game's own tower templates standing beside the roads, and N enemies from
// the game's own enemy templates walking the level's paths. The store is set up the way a
// player's first menu visit sets it up; the base is given enough health to take every leak, so
// the battle never ends. Enemies arrive over a warm-up of ten game seconds, so they spread along
// the roads instead of standing in one heap, and every kill is replaced by a newcomer at the
// start of a road, so the field holds N enemies throughout.
//
//   stress_bench                 time per step at 100, 500, 2,000 and 10,000 enemies
//   stress_bench --benchmark_filter=Step/2000

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "battle/SpawnEnemy.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "projectiles/BulletArea.h"
#include "projectiles/BulletBehavior.h"
#include "projectiles/BulletElectric.h"
#include "projectiles/BulletParabol.h"
#include "towers/AroundNSlowEnemies.h"
#include "towers/AroundShotEnemies.h"
#include "towers/AroundShotEnemies1.h"
#include "towers/Control.h"
#include "towers/ShootEnemies.h"
#include "towers/SlowEnemies.h"

namespace {

constexpr int kLevel = 3;
constexpr int kTowers = 60;
constexpr int kWarmUpSteps = 600;
constexpr const char* kEnemyKinds[] = {"1Enemy", "2Enemy", "3Enemy", "4Enemy",
                                       "5Enemy", "6Enemy", "7Enemy", "8Enemy"};

class Battle {
 public:
  explicit Battle(int enemies) : target_(enemies) {
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{});
    engine_->SetStore(store_);
    static const auto data = std::make_shared<const content::GameData>(
        content::LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data"));
    content::RegisterGame(*engine_, data);
    // The first menu visit writes the first-run and shop values; the map then
    // stores the level and the grade.
    engine_->LoadSceneNow(0);
    engine_->Tick();
    store_.SetInt("Sound", 0);
    store_.SetInt("Music", 0);
    store_.SetInt("Level", kLevel - 1);
    store_.SetInt("Grade", 1);
    engine_->LoadSceneNow(kLevel);
    engine_->Tick();
    if (auto* gm = engine_->FindObjectOfType<vornhold::GameManagerBehavior>())
      gm->Health(1'000'000'000);
    spawner_ = engine_->FindObjectOfType<vornhold::SpawnEnemy>();
    PlaceTowers();
    for (int i = 0; i < kWarmUpSteps; ++i) {
      TopUp((target_ * (i + 1)) / kWarmUpSteps);
      engine_->Tick();
    }
  }

  void Step() {
    TopUp(target_);
    engine_->Tick();
  }

  int Enemies() const { return static_cast<int>(engine_->FindGameObjectsWithTag("Enemy").size()); }
  int TowersFiring() const {
    int firing = 0;
    for (auto* t : engine_->FindObjectsOfType<vornhold::ShootEnemies>())
      firing += t->enemiesInRange.empty() ? 0 : 1;
    firing += Acting<vornhold::SlowEnemies>() + Acting<vornhold::AroundNSlowEnemies>() +
              Acting<vornhold::AroundShotEnemies>() + Acting<vornhold::AroundShotEnemies1>();
    return firing;
  }
  int Projectiles() const {
    return static_cast<int>(engine_->FindObjectsOfType<vornhold::BulletBehavior>().size() +
                            engine_->FindObjectsOfType<vornhold::BulletArea>().size() +
                            engine_->FindObjectsOfType<vornhold::BulletElectric>().size() +
                            engine_->FindObjectsOfType<vornhold::BulletParabol>().size());
  }

 private:
  template <class Aura>
  int Acting() const {
    int acting = 0;
    for (auto* t : engine_->FindObjectsOfType<Aura>()) acting += t->enemiesInRange.empty() ? 0 : 1;
    return acting;
  }

  // Six rows of ten beside and between the roads, every kind six times.
  void PlaceTowers() {
    auto* control = vornhold::Control::instance.get();
    if (!control || control->prefab_Tower.empty()) return;
    for (int i = 0; i < kTowers; ++i) {
      const auto* tpl =
          control->prefab_Tower[static_cast<size_t>(i) % control->prefab_Tower.size()];
      const float x = -7.6f + 1.7f * static_cast<float>(i % 10);
      const float y = -3.6f + 1.45f * static_cast<float>(i / 10);
      if (tpl) engine_->pool().Spawn(*tpl, {x, y, 0}, engine::Quat{});
    }
  }

  void TopUp(int wanted) {
    if (!spawner_) return;
    const vornhold::Path* paths[] = {&spawner_->waypoints, &spawner_->waypoints2,
                                     &spawner_->waypoints3, &spawner_->waypoints4,
                                     &spawner_->waypoints5};
    for (int have = Enemies(); have < wanted; ++have) {
      const auto* tpl = engine_->templates().Find(kEnemyKinds[spawned_ % std::size(kEnemyKinds)]);
      const vornhold::Path* path = paths[spawned_ % std::size(paths)];
      if (path->empty()) path = paths[0];
      ++spawned_;
      if (!tpl || path->empty()) return;
      engine::GameObject& enemy = engine_->pool().Spawn(*tpl);
      if (auto* move = enemy.GetComponent<vornhold::MoveEnemy>()) move->waypoints = *path;
    }
  }

  engine::ProgressStore store_;
  std::unique_ptr<engine::Engine> engine_;
  vornhold::SpawnEnemy* spawner_ = nullptr;
  int target_;
  int spawned_ = 0;
};

void Step(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  for (auto _ : state) battle.Step();
  state.counters["enemies"] = battle.Enemies();
  state.counters["towersFiring"] = battle.TowersFiring();
  state.counters["projectiles"] = battle.Projectiles();
}

}  // namespace

BENCHMARK(Step)->Arg(100)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
