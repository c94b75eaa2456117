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

// Runs the waves of a timed level: waves follow one another on a timer
// without waiting for the field to clear, a clock counts down, and when it
// runs out the level is won if the kills reached the level state's target
// (`MaxWave`) and lost otherwise.
class SpawnEnemyInTime : public engine::Component {
  VH_COMPONENT(SpawnEnemyInTime)
 public:
  static constexpr int32_t kFirstCountdown = 6;
  // Seconds the clock gains when the first wave is released, making up for
  // the opening countdown it ran through hidden.
  static constexpr float kClockBonus = 8;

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
  engine::Ref<engine::Text> timeCount;
  std::vector<Wave> waves;
  int32_t timeBetweenWaves = 5;
  int32_t count = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::Button> btn_NextWave;
  bool check_NextWave = false;
  std::vector<float> lastSpawnTime;
  std::vector<float> timeInterval;
  std::vector<float> spawnInterval;
  float timeUp = 0;
  std::vector<int32_t> enemiesSpawned;

  void NextWave();
  bool CheckDoneSpawnWave(int32_t index) const;
  engine::Routine WaitFirstTimeBegin(int32_t n);
  engine::Routine WaitTimeBetweenWave(int32_t n);

  // The clock's reading of `seconds` left: two-digit minutes and seconds of
  // the whole seconds, "02:05" for 125.7.
  static std::string ClockText(float seconds);

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void RunClock(GameManagerBehavior& gm);
  void SpawnOne(const Wave& wave, size_t group);
  void FitGroupArrays();
};

}  // namespace vornhold
