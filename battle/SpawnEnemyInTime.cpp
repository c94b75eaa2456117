#include "battle/SpawnEnemyInTime.h"

#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

std::string SpawnEnemyInTime::ClockText(float seconds) {
  // Truncation makes 754.9 into 754, which reads "12:34". A final value just below zero, such as
  // -0.01, becomes 0 and still reads "00:00".
  const auto s = static_cast<int32_t>(seconds);
  return std::to_string(s / 600) + std::to_string((s % 600) / 60) + ":" +
         std::to_string((s % 60) / 10) + std::to_string(s % 10);
}

void SpawnEnemyInTime::Start() {
  BeginCountdown();
  if (GameManagerBehavior* gm = gameManager.get()) gm->KillInLevel(0);
}

void SpawnEnemyInTime::FirstWaveReleased() {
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

void SpawnEnemyInTime::RunClock(GameManagerBehavior& gm) {
  if (timeUp > 0) {
    timeUp -= time().deltaTime;
    Write(timeCount, engine::Message::Verbatim(ClockText(timeUp)));
    return;
  }
  // A base that has already fallen stays fallen: the kills made before it
  // fell do not turn the defeat into a win when the clock runs out later.
  if (gm.KillInLevel() < gm.MaxWave()) {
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
  // The grade does not shorten a timed level's intervals.
  const float unchanged = 1.0f;
  SpawnDue(wave, now, &unchanged);
  if (!CheckDoneSpawnWave(w) || count != 0) return;
  // The next wave follows on its timer whether or not the field is clear.
  gm->Wave(w + 1);
  check_NextWave = false;
  count = 1;
  RestartGroups(wave, now);
  if (w + 1 < static_cast<int32_t>(waves.size()))
    StartCoroutine(WaitTimeBetweenWave(timeBetweenWaves));
}

void SpawnEnemyInTime::Inspect(engine::Inspector& in) {
  WaveSpawner::Inspect(in);
  in("timeCount", timeCount);
  in("timeUp", timeUp);
}

}  // namespace vornhold
