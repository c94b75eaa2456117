#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/PathCode.h"
#include "battle/Wave.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vornhold {

class GameManagerBehavior;

// What the two spawners of a level have in common: the five roads, the
// labels of the wave pill and banners, the waves with their per-group
// bookkeeping, the opening countdown, and the spawn test that releases a
// group's next enemy. `SpawnEnemy` and `SpawnEnemyInTime` decide when a wave
// ends and how the level is won.
class WaveSpawner : public engine::Component {
 public:
  // Seconds of the opening countdown's first number.
  static constexpr int32_t kFirstCountdown = 6;

  Path waypoints;
  Path waypoints2;
  Path waypoints3;
  Path waypoints4;
  Path waypoints5;
  engine::Ref<engine::GameObject> panel_Victory;
  engine::Ref<engine::Text> FinalWave;
  engine::Ref<engine::Text> CurrentWave;
  engine::Ref<engine::Text> LengthWave;
  engine::Ref<engine::Text> timeBetween2Turn;
  std::vector<Wave> waves;
  int32_t timeBetweenWaves = 5;
  int32_t count = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::Button> btn_NextWave;
  bool check_NextWave = false;
  std::vector<float> lastSpawnTime;
  std::vector<float> timeInterval;
  std::vector<float> spawnInterval;
  std::vector<int32_t> enemiesSpawned;

  bool CheckDoneSpawnWave(int32_t index) const;
  engine::Routine WaitFirstTimeBegin(int32_t n);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;

  // Finds the level state, fits the group arrays and starts the opening
  // countdown with its banner shown and the wave pill hidden.
  void BeginCountdown();
  // Called when the opening countdown reaches zero and the first wave is out.
  virtual void FirstWaveReleased() = 0;

  // The spawn test of one frame for every group of `wave`: a group whose
  // interval (times `factor`, or the one in force when there is none) has
  // passed since its last spawn releases one enemy, at most one a frame.
  void SpawnDue(const Wave& wave, float now, const float* factor);
  // A wave is done: its groups count from zero again and their intervals
  // start now.
  void RestartGroups(const Wave& wave, float now);
  size_t GroupsOf(const Wave& wave) const;

  static void Write(const engine::Ref<engine::Text>& label, engine::Message words);
  static void Show(const engine::Ref<engine::Text>& label, bool shown);

 private:
  void SpawnOne(const Wave& wave, size_t group);
  void FitGroupArrays();
};

}  // namespace vornhold
