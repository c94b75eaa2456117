/*
 * Holds what both kinds of level share: the opening countdown, the clocks and counts of each
 * group, and the spawning of an enemy onto its path. A derived class calls BeginCountdown from
 * Start, then SpawnDue every frame while a wave is current, and RestartGroups when
 * CheckDoneSpawnWave and its own conditions let the wave end. The per-group arrays are indexed by
 * group and reused from wave to wave, and check_NextWave holds all spawning back while it is
 * false.
 */
#include "battle/WaveSpawner.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"

namespace vornhold {

void WaveSpawner::Write(const engine::Ref<engine::Text>& label, engine::Message words) {
  if (engine::Text* t = label.get()) t->Say(std::move(words));
}

void WaveSpawner::Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.get()) t->gameObject().SetActive(shown);
}

void WaveSpawner::OnEnable() {
  Write(FinalWave, engine::Tr("ENEMIES COMING...{0}", kFirstCountdown));
}

void WaveSpawner::BeginCountdown() {
  engine::GameObject* manager = engine().Find("GameManager");
  gameManager = manager ? manager->GetComponent<GameManagerBehavior>() : nullptr;
  // Must come before the first SpawnDue, which bounds its loop by enemiesSpawned alone and then
  // indexes the other arrays with the same group.
  FitGroupArrays();
  Show(FinalWave, true);
  Show(CurrentWave, false);
  Show(LengthWave, false);
  StartCoroutine(WaitFirstTimeBegin(kFirstCountdown));
}

// The per-group arrays are sized by the level designer; a level whose arrays
// fall short gets them grown with zeros instead of being read past their end.
void WaveSpawner::FitGroupArrays() {
  size_t groups = 0;
  for (const Wave& w : waves) groups = std::max(groups, w.enemyPrefab.size());
  const bool shortArrays = lastSpawnTime.size() < groups || timeInterval.size() < groups ||
                           spawnInterval.size() < groups || enemiesSpawned.size() < groups;
  if (!shortArrays) return;
  spdlog::warn("{} on '{}': per-group arrays are shorter than the {} groups of a wave", typeName(),
               name(), groups);
  // Arrays only ever grow here: with 3 groups, one of 2 entries gains a zero and one of 5 stays as
  // it is.
  lastSpawnTime.resize(std::max(lastSpawnTime.size(), groups), 0.0f);
  timeInterval.resize(std::max(timeInterval.size(), groups), 0.0f);
  spawnInterval.resize(std::max(spawnInterval.size(), groups), 0.0f);
  enemiesSpawned.resize(std::max(enemiesSpawned.size(), groups), 0);
}

engine::Routine WaveSpawner::WaitFirstTimeBegin(int32_t n) {
  co_await engine::WaitForSeconds{1};
  Write(FinalWave, engine::Tr("ENEMIES COMING...{0}", n - 1));
  // The test comes after the wait and the writing, so a countdown from n lasts n + 1 seconds. The
  // last number written is replaced at once by the words below.
  if (n != 0) {
    StartCoroutine(WaitFirstTimeBegin(n - 1));
    co_return;
  }
  Write(FinalWave, engine::Tr("FINAL WAVE!"));
  Show(CurrentWave, true);
  Show(LengthWave, true);
  Show(FinalWave, false);
  // The wave is opened before the hook runs, so an override finds it already released.
  count = 0;
  check_NextWave = true;
  FirstWaveReleased();
}

bool WaveSpawner::CheckDoneSpawnWave(int32_t index) const {
  // An index outside the list counts as done, as does a wave whose groups have nothing to spawn.
  if (index < 0 || static_cast<size_t>(index) >= waves.size()) return true;
  const Wave& w = waves[static_cast<size_t>(index)];
  const size_t groups = std::min(w.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g)
    if (enemiesSpawned[g] < w.maxEnemies[g]) return false;
  return true;
}

size_t WaveSpawner::GroupsOf(const Wave& wave) const {
  return std::min(wave.groupCount(), enemiesSpawned.size());
}

void WaveSpawner::SpawnDue(const Wave& wave, float now, const float* factor) {
  const size_t groups = GroupsOf(wave);
  for (size_t g = 0; g < groups; ++g) {
    timeInterval[g] = now - lastSpawnTime[g];
    // Without a factor the interval already in force stays.
    if (factor) spawnInterval[g] = wave.spawnInterval[g] * *factor;
    // The clocks run on while spawning is held back, so a group whose interval passed during a
    // countdown spawns in the first frame after the release. Each call spawns at most one enemy a
    // group: with an interval of 1.5 and a last spawn at 10, the next comes in the first frame
    // after 11.5.
    if (check_NextWave && timeInterval[g] > spawnInterval[g] &&
        enemiesSpawned[g] < wave.maxEnemies[g]) {
      lastSpawnTime[g] = now;
      SpawnOne(wave, g);
      // Counted even when the group has no template and nothing was spawned, since the wave could
      // otherwise never be done.
      ++enemiesSpawned[g];
    }
  }
}

void WaveSpawner::RestartGroups(const Wave& wave, float now) {
  const size_t groups = GroupsOf(wave);
  for (size_t g = 0; g < groups; ++g) {
    enemiesSpawned[g] = 0;
    lastSpawnTime[g] = now;
  }
}

void WaveSpawner::SpawnOne(const Wave& wave, size_t group) {
  const engine::TemplateRef tpl = wave.enemyPrefab[group];
  if (!tpl) return;
  engine::GameObject& enemy = engine().pool().Spawn(*tpl);
  // The order fixes the road numbers, as PathForCode takes road 1 from the first entry.
  const PathSet paths = {&waypoints, &waypoints2, &waypoints3, &waypoints4, &waypoints5};
  const Path* path = PathForCode(wave.numberWave[group], paths, engine().random());
  if (MoveEnemy* move = enemy.GetComponent<MoveEnemy>(); move && path) move->waypoints = *path;
}

// SpawnEnemyInTime::Inspect calls this first and then adds its clock.
void WaveSpawner::Inspect(engine::Inspector& in) {
  in("waypoints", waypoints);
  in("waypoints2", waypoints2);
  in("waypoints3", waypoints3);
  in("waypoints4", waypoints4);
  in("waypoints5", waypoints5);
  in("panel_Victory", panel_Victory);
  in("FinalWave", FinalWave);
  in("CurrentWave", CurrentWave);
  in("LengthWave", LengthWave);
  in("timeBetween2Turn", timeBetween2Turn);
  in("waves", waves);
  in("timeBetweenWaves", timeBetweenWaves);
  in("count", count);
  in("gameManager", gameManager);
  in("btn_NextWave", btn_NextWave);
  in("check_NextWave", check_NextWave);
  in("lastSpawnTime", lastSpawnTime);
  in("timeInterval", timeInterval);
  in("spawnInterval", spawnInterval);
  in("enemiesSpawned", enemiesSpawned);
}

}  // namespace vornhold
