/*
 * Update steers the level by the level state's wave number: it spawns what is due, ends the wave
 * once all are out and gone, and declares victory when the number passes the last wave. EndWave
 * closes the spawning through check_NextWave and starts the countdown that opens it again.
 */
#include "battle/SpawnEnemy.h"

#include <string>

#include "battle/GameManagerBehavior.h"
#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

// Outside 1 to 3 the factor is left untouched. At grade 2 an interval of 2 seconds becomes 1.76.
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

void SpawnEnemy::Start() {
  BeginCountdown();
  // Has to follow BeginCountdown, which looks up the level state.
  if (GameManagerBehavior* gm = gameManager.get()) gm->MaxWave(static_cast<int32_t>(waves.size()));
}

void SpawnEnemy::CountWaveReleased() {
  engine::ProgressStore& store = engine().store();
  AddToCounter(store, keys::kWavesPass);
}

// Each call waits one second and hands the rest to a new routine, so 3 shows 2, 1, 0 and releases
// after three seconds. Only n == 1 ends the chain, so n must start at 1 or more.
engine::Routine SpawnEnemy::WaitTimeBetweenWave(int32_t n) {
  co_await engine::WaitForSeconds{1};
  Write(timeBetween2Turn, engine::Message::Verbatim(std::to_string(n - 1)));
  if (n != 1) {
    StartCoroutine(WaitTimeBetweenWave(n - 1));
    co_return;
  }
  count = 0;
  check_NextWave = true;
  CountWaveReleased();
  Show(timeBetween2Turn, false);
}

void SpawnEnemy::NextWave() {
  check_NextWave = true;
  CountWaveReleased();
  if (engine::Button* button = btn_NextWave.get()) button->gameObject().SetActive(false);
}

void SpawnEnemy::Update() {
  GameManagerBehavior* gm = gameManager.get();
  if (!gm) return;
  const int32_t w = gm->Wave();
  if (w >= static_cast<int32_t>(waves.size())) {
    // A base that fell to the last enemy stays fallen: the field is clear
    // then too, but the level was lost first and has no second outcome.
    if (gm->gameOver && gm->Health() <= 0) return;
    gm->gameOver = true;
    if (engine::GameObject* panel = panel_Victory.get()) panel->SetActive(true);
    return;
  }
  if (w < 0) return;
  const Wave& wave = waves[static_cast<size_t>(w)];
  float factor = 1;
  const bool graded = GradeFactor(engine().store().GetInt(keys::kGrade), factor);
  SpawnDue(wave, static_cast<float>(time().time), graded ? &factor : nullptr);
  // During the countdown count is 1, which keeps a wave with nothing to spawn from ending before
  // its release.
  if (CheckDoneSpawnWave(w) && !engine().FindWithTag("Enemy") && count == 0) EndWave(w, wave);
}

void SpawnEnemy::EndWave(int32_t w, const Wave& wave) {
  gameManager->Wave(w + 1);
  check_NextWave = false;
  count = 1;
  RestartGroups(wave, static_cast<float>(time().time));
  // After the last wave no countdown starts; the next Update finds the number past the end.
  if (w + 1 >= static_cast<int32_t>(waves.size())) return;
  Show(timeBetween2Turn, true);
  if (SoundManager* sound = SoundManager::instance.get()) sound->Before_EnemySound();
  Write(timeBetween2Turn, engine::Message::Verbatim(std::to_string(timeBetweenWaves)));
  StartCoroutine(WaitTimeBetweenWave(timeBetweenWaves));
}

}  // namespace vornhold
