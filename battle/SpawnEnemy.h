#pragma once

#include <cstdint>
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

// Runs the waves of an ordinary level: the opening countdown, each wave's
// groups spawned at their intervals onto their paths, the end of a wave once
// the field is clear, the countdown between waves and the victory after the
// last one.
class SpawnEnemy : public engine::Component {
  VH_COMPONENT(SpawnEnemy)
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

  void NextWave();
  bool CheckDoneSpawnWave(int32_t index) const;
  engine::Routine WaitFirstTimeBegin(int32_t n);
  engine::Routine WaitTimeBetweenWave(int32_t n);

  // The spawn interval factor of a grade, in 32-bit floats; none for a grade
  // outside 1..3, which keeps the interval in force.
  static bool GradeFactor(int32_t grade, float& factor);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void SpawnOne(const Wave& wave, size_t group);
  void EndWave(int32_t w, const Wave& wave);
  void CountWaveReleased();
  void FitGroupArrays();
};

}  // namespace vornhold
