#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vornhold {

class SoundManager;

// The state of one battle: money, score, wave cursor and maximum, kills, base
// health and the game-over flag. Every counter changes through its property,
// whose setter refreshes its label. In the menu scene (`scenesValue` 0) the
// same component starts the map music, writes the first-run values and
// refreshes the achievement badge.
class GameManagerBehavior : public engine::Component {
  VH_COMPONENT(GameManagerBehavior)
 public:
  // Starting values per grade, Easy first.
  struct Level {
    std::vector<int32_t> MONEYLevel;
    std::vector<int32_t> HeathLevel;
    void Inspect(engine::Inspector& in);
  };

  // Seconds the badge refresh waits before counting.
  static constexpr double kBadgeDelaySeconds = 1.0;
  // Seconds the defeat panel takes to slide in.
  static constexpr float kDefeatSlideSeconds = 1.5f;

  std::string fileName;
  int32_t scenesValue = 0;
  engine::Ref<engine::Text> Text_Achi;
  engine::Ref<engine::GameObject> RedCircle;
  engine::Ref<engine::GameObject> GridMap;
  engine::Ref<engine::GameObject> panel_Achi;
  Level levels;
  engine::AudioClipRef SoundMap;
  engine::AudioClipRef SoundLevel;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<engine::Text> MONEYLabel;
  int32_t _money = 0;
  engine::Ref<engine::Text> scoreIngame;
  int32_t score = 0;
  engine::Ref<engine::Text> waveLabel;
  engine::Ref<engine::Text> waveMax;
  engine::Ref<engine::Text> finalwave;
  engine::Ref<engine::Text> Level_Infor;
  engine::Ref<engine::Text> KilledText;
  bool gameOver = false;
  int32_t wave = 0;
  int32_t killinlevel = 0;
  int32_t maxwave = 0;
  engine::Ref<engine::Text> healthLabel;
  engine::Ref<engine::GameObject> panel_GameOver;
  int32_t health = 0;

  int32_t MONEY() const { return _money; }
  void MONEY(int32_t v);
  int32_t Score() const { return score; }
  void Score(int32_t v);
  int32_t Wave() const { return wave; }
  void Wave(int32_t v);
  int32_t MaxWave() const { return maxwave; }
  void MaxWave(int32_t v);
  int32_t KillInLevel() const { return killinlevel; }
  void KillInLevel(int32_t v);
  int32_t Health() const { return health; }
  void Health(int32_t v);

  void LoadAchi();
  engine::Routine LoadDataGame();

  // The kill target of a timed level for a grade, or 0 when the level is not
  // timed or the grade is not 1..3.
  static int32_t KillTarget(int32_t level, int32_t grade);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void DeclareDefeat();
};

}  // namespace vornhold
