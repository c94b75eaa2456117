/*
 * Releases a level's waves on a timer and lets a clock decide the result. Start begins a chain of
 * countdown routines that ends by setting check_NextWave, the gate Update tests before spawning.
 * Each frame Update runs the clock, then spawns the current wave's groups at their own intervals.
 * Once a wave is fully released, Update advances the game manager's wave index, shuts the gate and
 * starts the break that reopens it. From that switch until the break ends, count is 1 and blocks
 * another switch.
 */
#include "battle/SpawnEnemyInTime.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"

namespace vornhold {

namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.get()) t->gameObject().SetActive(shown);
}

}  // namespace

std::string SpawnEnemyInTime::ClockText(float seconds) {
  // Truncation makes 754.9 into 754, which reads "12:34". A final value just below zero, such as
  // -0.01, becomes 0 and still reads "00:00".
  const auto s = static_cast<int32_t>(seconds);
  return std::to_string(s / 600) + std::to_string((s % 600) / 60) + ":" +
         std::to_string((s % 60) / 10) + std::to_string(s % 10);
}

void SpawnEnemyInTime::OnEnable() {
  Write(FinalWave, "ENEMIES COMING..." + std::to_string(kFirstCountdown));
}

void SpawnEnemyInTime::Start() {
  engine::GameObject* manager = engine().Find("GameManager");
  gameManager = manager ? manager->GetComponent<GameManagerBehavior>() : nullptr;
  FitGroupArrays();
  Show(FinalWave, true);
  Show(CurrentWave, false);
  Show(LengthWave, false);
  StartCoroutine(WaitFirstTimeBegin(kFirstCountdown));
  if (GameManagerBehavior* gm = gameManager.get()) gm->KillInLevel(0);
}

// Sizes by enemyPrefab, which is never shorter than groupCount(), so Update can index all four
// arrays for every wave. Arrays only grow: authored values stay and new entries are zero.
void SpawnEnemyInTime::FitGroupArrays() {
  size_t groups = 0;
  for (const Wave& w : waves) groups = std::max(groups, w.enemyPrefab.size());
  const bool shortArrays = lastSpawnTime.size() < groups || timeInterval.size() < groups ||
                           spawnInterval.size() < groups || enemiesSpawned.size() < groups;
  if (!shortArrays) return;
  spdlog::warn(
      "SpawnEnemyInTime on '{}': per-group arrays are shorter than the {} groups of a wave", name(),
      groups);
  lastSpawnTime.resize(std::max(lastSpawnTime.size(), groups), 0.0f);
  timeInterval.resize(std::max(timeInterval.size(), groups), 0.0f);
  spawnInterval.resize(std::max(spawnInterval.size(), groups), 0.0f);
  enemiesSpawned.resize(std::max(enemiesSpawned.size(), groups), 0);
}

// Each call waits one second and hands n - 1 to a new routine. From 6 that makes seven calls, n =
// 6 down to 0, and the last one releases the first wave.
engine::Routine SpawnEnemyInTime::WaitFirstTimeBegin(int32_t n) {
  co_await engine::WaitForSeconds{1};
  Write(FinalWave, "ENEMIES COMING..." + std::to_string(n - 1));
  if (n != 0) {
    StartCoroutine(WaitFirstTimeBegin(n - 1));
    co_return;
  }
  Write(FinalWave, "FINAL WAVE!");
  Show(CurrentWave, true);
  Show(LengthWave, true);
  Show(FinalWave, false);
  count = 0;
  check_NextWave = true;
  timeUp += kClockBonus;
  Show(timeCount, true);
}

engine::Routine SpawnEnemyInTime::WaitTimeBetweenWave(int32_t n) {
  co_await engine::WaitForSeconds{static_cast<double>(n)};
  count = 0;
  check_NextWave = true;
}

// Leaves count alone: during a break the gate opens early, but the next switch still waits for the
// break routine to clear count.
void SpawnEnemyInTime::NextWave() {
  check_NextWave = true;
  if (engine::Button* button = btn_NextWave.get()) button->gameObject().SetActive(false);
}

// True once every group has released its maximum, whether or not those enemies still live. An
// index outside the waves counts as done.
bool SpawnEnemyInTime::CheckDoneSpawnWave(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= waves.size()) return true;
  const Wave& w = waves[static_cast<size_t>(index)];
  const size_t groups = std::min(w.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g)
    if (enemiesSpawned[g] < w.maxEnemies[g]) return false;
  return true;
}

void SpawnEnemyInTime::RunClock(GameManagerBehavior& gm) {
  if (timeUp > 0) {
    timeUp -= time().deltaTime;
    Write(timeCount, ClockText(timeUp));
    return;
  }
  // A base that has already fallen stays fallen: the kills made before it
  // fell do not turn the defeat into a win when the clock runs out later.
  if (gm.KillInLevel() < gm.MaxWave()) {
    // Kills are tested first: with a target of 20, 19 kills lose whatever health is left.
    gm.Health(0);
  } else if (gm.Health() > 0) {
    if (engine::GameObject* panel = panel_Victory.get()) panel->SetActive(true);
    gm.gameOver = true;
  }
}

void SpawnEnemyInTime::Update() {
  GameManagerBehavior* gm = gameManager.get();
  if (!gm) return;
  RunClock(*gm);
  const int32_t w = gm->Wave();
  if (w < 0 || w >= static_cast<int32_t>(waves.size())) return;
  const Wave& wave = waves[static_cast<size_t>(w)];
  const auto now = static_cast<float>(time().time);
  const size_t groups = std::min(wave.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g) {
    timeInterval[g] = now - lastSpawnTime[g];
    spawnInterval[g] = wave.spawnInterval[g];
    // The comparison is strict and the timer restarts from this frame: with an interval of 2, a
    // spawn at 10.0 is followed by one on the first frame after 12.0.
    if (check_NextWave && timeInterval[g] > spawnInterval[g] &&
        enemiesSpawned[g] < wave.maxEnemies[g]) {
      lastSpawnTime[g] = now;
      SpawnOne(wave, g);
      // Counts even when SpawnOne finds no template; otherwise such a group would never finish and
      // the wave would never end.
      ++enemiesSpawned[g];
    }
  }
  if (!CheckDoneSpawnWave(w) || count != 0) return;
  gm->Wave(w + 1);
  check_NextWave = false;
  count = 1;
  for (size_t g = 0; g < groups; ++g) {
    enemiesSpawned[g] = 0;
    // The next wave's intervals run from the switch, alongside the break: after a 5 second break,
    // a group with interval 8 waits 3 seconds more.
    lastSpawnTime[g] = now;
  }
  // After the last wave the index equals the number of waves, so Update stops at its range check,
  // but only after RunClock, and the clock still decides the level.
  if (w + 1 < static_cast<int32_t>(waves.size()))
    StartCoroutine(WaitTimeBetweenWave(timeBetweenWaves));
}

void SpawnEnemyInTime::SpawnOne(const Wave& wave, size_t group) {
  const engine::TemplateRef tpl = wave.enemyPrefab[group];
  if (!tpl) return;
  engine::GameObject& enemy = engine().pool().Spawn(*tpl);
  const PathSet paths = {&waypoints, &waypoints2, &waypoints3, &waypoints4, &waypoints5};
  const Path* path = PathForCode(wave.numberWave[group], paths, engine().random());
  if (MoveEnemy* move = enemy.GetComponent<MoveEnemy>(); move && path) move->waypoints = *path;
}

void SpawnEnemyInTime::Inspect(engine::Inspector& in) {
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
  in("timeCount", timeCount);
  in("waves", waves);
  in("timeBetweenWaves", timeBetweenWaves);
  in("count", count);
  in("gameManager", gameManager);
  in("btn_NextWave", btn_NextWave);
  in("check_NextWave", check_NextWave);
  in("lastSpawnTime", lastSpawnTime);
  in("timeInterval", timeInterval);
  in("spawnInterval", spawnInterval);
  in("timeUp", timeUp);
  in("enemiesSpawned", enemiesSpawned);
}

}  // namespace vornhold
