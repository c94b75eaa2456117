/*
 * Releases the waves of a level and decides when one ends and when the battle is won. Update reads
 * the wave cursor from GameManagerBehavior, spawns each group on its own interval while
 * check_NextWave is true, and calls EndWave once everything is out and no enemy is left. EndWave
 * closes that gate and starts a countdown, which opens it again. It also sets count to 1 for this
 * break, and the countdown's return to 0 lets the next wave end in its turn.
 */
#include "battle/SpawnEnemy.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.get()) t->gameObject().SetActive(shown);
}

}  // namespace

// Shortens the spawn interval on higher grades: 2 seconds becomes 1.76 on grade 2 and 1.5 on grade
// 3. An unknown grade returns false and leaves factor untouched.
bool SpawnEnemy::GradeFactor(int32_t grade, float& factor) {
  switch (grade) {
    case 1:
      factor = 1.0f;
      return true;
    case 2:
      factor = 0.88f;
      return true;
    case 3:
      factor = 0.75f;
      return true;
    default:
      return false;
  }
}

void SpawnEnemy::OnEnable() {
  Write(FinalWave, "ENEMIES COMING..." + std::to_string(kFirstCountdown));
}

void SpawnEnemy::Start() {
  engine::GameObject* manager = engine().Find("GameManager");
  gameManager = manager ? manager->GetComponent<GameManagerBehavior>() : nullptr;
  FitGroupArrays();
  if (GameManagerBehavior* gm = gameManager.get()) gm->MaxWave(static_cast<int32_t>(waves.size()));
  Show(FinalWave, true);
  Show(CurrentWave, false);
  Show(LengthWave, false);
  StartCoroutine(WaitFirstTimeBegin(kFirstCountdown));
}

// The per-group arrays are sized by the level designer; a level whose arrays
// fall short gets them grown with zeros instead of being read past their end.
void SpawnEnemy::FitGroupArrays() {
  size_t groups = 0;
  for (const Wave& w : waves) groups = std::max(groups, w.enemyPrefab.size());
  const bool shortArrays = lastSpawnTime.size() < groups || timeInterval.size() < groups ||
                           spawnInterval.size() < groups || enemiesSpawned.size() < groups;
  if (!shortArrays) return;
  spdlog::warn("SpawnEnemy on '{}': per-group arrays are shorter than the {} groups of a wave",
               name(), groups);
  // Taking the larger size lets an array grow but not shrink, so the values already there stay.
  lastSpawnTime.resize(std::max(lastSpawnTime.size(), groups), 0.0f);
  timeInterval.resize(std::max(timeInterval.size(), groups), 0.0f);
  spawnInterval.resize(std::max(spawnInterval.size(), groups), 0.0f);
  enemiesSpawned.resize(std::max(enemiesSpawned.size(), groups), 0);
}

void SpawnEnemy::CountWaveReleased() {
  engine::ProgressStore& store = engine().store();
  AddToCounter(store, keys::kWavesPass);
}

// Each run waits a second and starts the next with n - 1. The stop is at 0, so a start of 3 shows
// 2, 1 and 0 and takes four seconds; the -1 of the last run is replaced at once.
engine::Routine SpawnEnemy::WaitFirstTimeBegin(int32_t n) {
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
  CountWaveReleased();
}

// Unlike the first countdown this one stops at 1, so 3 shows 2, 1 and 0 in three seconds. n must
// start at 1 or more, as no lower value meets the stop.
engine::Routine SpawnEnemy::WaitTimeBetweenWave(int32_t n) {
  co_await engine::WaitForSeconds{1};
  Write(timeBetween2Turn, std::to_string(n - 1));
  if (n != 1) {
    StartCoroutine(WaitTimeBetweenWave(n - 1));
    co_return;
  }
  count = 0;
  check_NextWave = true;
  CountWaveReleased();
  Show(timeBetween2Turn, false);
}

// Opens the gate but leaves count alone, so during a break the wave cannot end until the running
// countdown has set it to 0.
void SpawnEnemy::NextWave() {
  check_NextWave = true;
  CountWaveReleased();
  if (engine::Button* button = btn_NextWave.get()) button->gameObject().SetActive(false);
}

bool SpawnEnemy::CheckDoneSpawnWave(int32_t index) const {
  // An index outside the list counts as done.
  if (index < 0 || static_cast<size_t>(index) >= waves.size()) return true;
  const Wave& w = waves[static_cast<size_t>(index)];
  const size_t groups = std::min(w.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g)
    if (enemiesSpawned[g] < w.maxEnemies[g]) return false;
  return true;
}

void SpawnEnemy::Update() {
  GameManagerBehavior* gm = gameManager.get();
  if (!gm) return;
  const int32_t w = gm->Wave();
  // The cursor passes the end only after the last wave. Setting gameOver also holds enemies still
  // and keeps a later loss of health from declaring defeat.
  if (w >= static_cast<int32_t>(waves.size())) {
    gm->gameOver = true;
    if (engine::GameObject* panel = panel_Victory.get()) panel->SetActive(true);
    return;
  }
  if (w < 0) return;
  const Wave& wave = waves[static_cast<size_t>(w)];
  const auto now = static_cast<float>(time().time);
  const size_t groups = std::min(wave.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g) {
    timeInterval[g] = now - lastSpawnTime[g];
    float factor = 1;
    // Worked out from the wave's own interval each frame, so the factor does not pile up. An
    // unknown grade keeps the interval already stored.
    if (GradeFactor(engine().store().GetInt(keys::kGrade), factor))
      spawnInterval[g] = wave.spawnInterval[g] * factor;
    if (check_NextWave && timeInterval[g] > spawnInterval[g] &&
        enemiesSpawned[g] < wave.maxEnemies[g]) {
      lastSpawnTime[g] = now;
      SpawnOne(wave, g);
      // Counted even when the group has no template, or the wave would never be done.
      ++enemiesSpawned[g];
    }
  }
  if (CheckDoneSpawnWave(w) && !engine().FindWithTag("Enemy") && count == 0) EndWave(w, wave);
}

void SpawnEnemy::SpawnOne(const Wave& wave, size_t group) {
  const engine::TemplateRef tpl = wave.enemyPrefab[group];
  if (!tpl) return;
  engine::GameObject& enemy = engine().pool().Spawn(*tpl);
  const PathSet paths = {&waypoints, &waypoints2, &waypoints3, &waypoints4, &waypoints5};
  const Path* path = PathForCode(wave.numberWave[group], paths, engine().random());
  // The path is copied into the enemy, which then follows its own list.
  if (MoveEnemy* move = enemy.GetComponent<MoveEnemy>(); move && path) move->waypoints = *path;
}

void SpawnEnemy::EndWave(int32_t w, const Wave& wave) {
  const auto now = static_cast<float>(time().time);
  gameManager->Wave(w + 1);
  check_NextWave = false;
  count = 1;
  const size_t groups = std::min(wave.groupCount(), enemiesSpawned.size());
  for (size_t g = 0; g < groups; ++g) {
    enemiesSpawned[g] = 0;
    // Restarting the clock here means the next wave's first interval already runs during the
    // break.
    lastSpawnTime[g] = now;
  }
  // After the last of 10 waves the cursor is 10, so no countdown starts and the next Update shows
  // the victory panel.
  if (w + 1 >= static_cast<int32_t>(waves.size())) return;
  Show(timeBetween2Turn, true);
  if (SoundManager* sound = SoundManager::instance.get()) sound->Before_EnemySound();
  Write(timeBetween2Turn, std::to_string(timeBetweenWaves));
  StartCoroutine(WaitTimeBetweenWave(timeBetweenWaves));
}

void SpawnEnemy::Inspect(engine::Inspector& in) {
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
