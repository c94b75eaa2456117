/*
 * Runs a battle's counters and the menu's start-up from one component, with scenesValue choosing
 * between them. Awake looks up the sound manager that OnEnable needs for the music, and Start
 * fills money, health and wave from the grade kept in the progress store. Later changes arrive
 * through the setters, such as the base damage MoveEnemy takes off Health. When Health falls to
 * zero it raises gameOver, which MoveEnemy reads to stop walking.
 */
#include "battle/GameManagerBehavior.h"

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "battle/CameraShake.h"
#include "core/AchievementList.h"
#include "core/Counters.h"
#include "core/ProgressDefaults.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

engine::Message GradeName(int32_t grade) {
  switch (grade) {
    case 1:
      return engine::Tr("EASY");
    case 2:
      return engine::Tr("MEDIUM");
    default:
      return engine::Tr("HARD");
  }
}

// An unset label is skipped, so a setter still stores its value in a scene without that label.
void Write(const engine::Ref<engine::Text>& label, engine::Message words) {
  if (engine::Text* t = label.get()) t->Say(std::move(words));
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (engine::Text* t = label.get()) t->gameObject().SetActive(shown);
}

struct TimedLevel {
  int32_t level;
  std::array<int32_t, 3> target;  // Easy, Medium, Hard
};
constexpr std::array<TimedLevel, 4> kTimedLevels = {{
    {4, {120, 130, 140}},
    {9, {115, 125, 135}},
    {13, {155, 165, 175}},
    {20, {130, 140, 150}},
}};

}  // namespace

void GameManagerBehavior::Level::Inspect(engine::Inspector& in) {
  in("MONEYLevel", MONEYLevel);
  in("HeathLevel", HeathLevel);
}

// The grade is checked before it becomes an index. Level 9 on grade 2 reads target[1] and gives
// 125; level 5 has no row and gives 0, which Start takes as leaving maxwave alone.
int32_t GameManagerBehavior::KillTarget(int32_t level, int32_t grade) {
  if (grade < 1 || grade > 3) return 0;
  for (const TimedLevel& timed : kTimedLevels)
    if (timed.level == level) return timed.target[static_cast<size_t>(grade - 1)];
  return 0;
}

void GameManagerBehavior::MONEY(int32_t v) {
  _money = v;
  Write(MONEYLabel, engine::Message::Verbatim("$ " + std::to_string(v)));
}

void GameManagerBehavior::Score(int32_t v) {
  score = v;
  Write(scoreIngame, engine::Message::Verbatim(std::to_string(v)));
}

// Waves count from 0 but the label counts from 1. With maxwave 10, v = 3 writes "WAVE 4 " and v =
// 9 or 10 shows the final-wave label instead. A later MaxWave does not redo this choice, so the
// maximum has to be set first.
void GameManagerBehavior::Wave(int32_t v) {
  wave = v;
  // The maxwave >= 1 test keeps Wave(0) from counting as the final wave while no maximum is set
  // and both are 0.
  if (v == maxwave - 1 || (v == maxwave && maxwave >= 1)) {
    if (waveLabel) waveLabel->gameObject().SetActive(false);
    if (waveMax) waveMax->gameObject().SetActive(false);
    Show(finalwave, true);
  } else {
    Write(waveLabel, engine::Tr("WAVE {0} ", v + 1));
    Show(finalwave, false);
  }
}

void GameManagerBehavior::MaxWave(int32_t v) {
  maxwave = v;
  Write(waveMax, engine::Message::Verbatim("/ " + std::to_string(v)));
}

void GameManagerBehavior::KillInLevel(int32_t v) {
  killinlevel = v;
  Write(KilledText, engine::Tr("KILL {0} ", v));
}

void GameManagerBehavior::Health(int32_t v) {
  // Compared with the old health, so this has to come before the assignment. Filling health up
  // from 0 in Start causes no shake.
  if (v < health) {
    if (engine::Camera* camera = engine::Camera::main(engine()))
      if (auto* shake = camera->gameObject().GetComponent<CameraShake>()) shake->Shake();
  }
  health = v;
  // Only the label stops at 0; the stored health may go below it, as when 2 health takes 3 damage
  // and becomes -1.
  Write(healthLabel, engine::Message::Verbatim(std::to_string(std::max(v, 0))));
  if (health <= 0 && !gameOver) DeclareDefeat();
}

void GameManagerBehavior::DeclareDefeat() {
  // While this flag is up Health does not come here again, so further losses add no second defeat
  // to the counter.
  gameOver = true;
  engine::ProgressStore& store = engine().store();
  AddToCounter(store, keys::kDefeatTimes);
  if (engine::GameObject* panel = panel_GameOver.get()) {
    engine()
        .tweens()
        .MoveAnchored(*panel, {0, 0}, kDefeatSlideSeconds)
        .SetEase(engine::Ease::OutBack);
    panel->SetActive(true);
  }
}

void GameManagerBehavior::Awake() {
  // The lookup replaces any soundManager set through Inspect. Without the object the reference is
  // null, and OnEnable neither starts nor stops music.
  engine::GameObject* object = engine().Find("SoundManager");
  soundManager = object ? object->GetComponent<SoundManager>() : nullptr;
}

void GameManagerBehavior::OnEnable() {
  engine().time().timeScale = 1;
  engine::ProgressStore& store = engine().store();
  engine::AudioSource* music = soundManager ? soundManager->musicSource.get() : nullptr;
  if (scenesValue != 0) {
    if (!music) return;
    if (store.GetInt(keys::kMusic) == 0) {
      music->Stop();
    } else {
      music->clip = SoundLevel;
      music->Play();
    }
    return;
  }
  // A first run writes its values before the music is decided, so a new
  // player hears the menu music from the first launch ("Music" is 1 then).
  const bool firstRun = store.GetInt(keys::kFirstOnApp) == 0;
  if (firstRun) {
    WriteFirstRunValues(store);
    store.Save();  // the first-run values are a flush point
  }
  if (music) {
    if (store.GetInt(keys::kMusic) == 1) {
      music->clip = SoundMap;
      music->Play();
    } else {
      music->Stop();
    }
  }
  if (!firstRun) StartCoroutine(LoadDataGame());
}

void GameManagerBehavior::Start() {
  if (scenesValue == 0) return;
  const int32_t grade = engine().store().GetInt(keys::kGrade);
  // A grade of 0 wraps to a huge index here, so the grade is tested before the index is used.
  const auto index = static_cast<size_t>(grade - 1);
  if (grade >= 1 && index < levels.MONEYLevel.size() && index < levels.HeathLevel.size()) {
    MONEY(levels.MONEYLevel[index]);
    Health(levels.HeathLevel[index]);
  } else {
    spdlog::error("Level {}: grade {} has no starting money and health (grades are 1 to 3)",
                  scenesValue, grade);
  }
  if (grade >= 1 && grade <= 3)
    Write(Level_Infor, engine::Tr("LEVEL {0} - {1}", scenesValue, GradeName(grade)));
  // On a timed level the kill target becomes the wave maximum. It is set before Wave(0), which
  // compares against maxwave.
  if (const int32_t target = KillTarget(scenesValue, grade); target > 0) MaxWave(target);
  Wave(0);
  Score(0);
  if (engine().store().GetInt(keys::kGrid) == 2 && GridMap) GridMap->SetActive(true);
}

// Does not cancel a count still waiting; each one reads the store for itself, so the last to
// finish decides the badge.
void GameManagerBehavior::LoadAchi() {
  StartCoroutine(LoadDataGame());
}

engine::Routine GameManagerBehavior::LoadDataGame() {
  co_await engine::WaitForSeconds{kBadgeDelaySeconds};
  // Looked up after the wait, so the count reflects the store as it is then. Without a panel or
  // its list the badge keeps its last look.
  engine::GameObject* panel = panel_Achi.get();
  const AchievementList* list = panel ? panel->GetComponent<AchievementList>() : nullptr;
  if (!list) co_return;
  const int32_t count =
      AchievementList::CountClaimable(list->achievementRecords(), engine().store());
  if (count >= 1) {
    if (RedCircle) RedCircle->SetActive(true);
    Write(Text_Achi, engine::Message::Verbatim(std::to_string(count)));
  } else {
    if (RedCircle) RedCircle->SetActive(false);
    Write(Text_Achi, {});
  }
}

void GameManagerBehavior::Inspect(engine::Inspector& in) {
  in("fileName", fileName);
  in("scenesValue", scenesValue);
  in("Text_Achi", Text_Achi);
  in("RedCircle", RedCircle);
  in("GridMap", GridMap);
  in("panel_Achi", panel_Achi);
  in("levels", levels);
  in("SoundMap", SoundMap);
  in("SoundLevel", SoundLevel);
  in("soundManager", soundManager);
  in("MONEYLabel", MONEYLabel);
  in("_money", _money);
  in("scoreIngame", scoreIngame);
  in("score", score);
  in("waveLabel", waveLabel);
  in("waveMax", waveMax);
  in("finalwave", finalwave);
  in("Level_Infor", Level_Infor);
  in("KilledText", KilledText);
  in("gameOver", gameOver);
  in("wave", wave);
  in("killinlevel", killinlevel);
  in("maxwave", maxwave);
  in("healthLabel", healthLabel);
  in("panel_GameOver", panel_GameOver);
  in("health", health);
  // The entries above reach the fields directly, while these go through the setters, so a write
  // here also refreshes the label, and one to Health can shake the camera or declare defeat.
  in.Property<int32_t>(
      "MONEY", [this] { return MONEY(); }, [this](int32_t v) { MONEY(v); });
  in.Property<int32_t>(
      "Score", [this] { return Score(); }, [this](int32_t v) { Score(v); });
  in.Property<int32_t>(
      "Wave", [this] { return Wave(); }, [this](int32_t v) { Wave(v); });
  in.Property<int32_t>(
      "MaxWave", [this] { return MaxWave(); }, [this](int32_t v) { MaxWave(v); });
  in.Property<int32_t>(
      "KillInLevel", [this] { return KillInLevel(); }, [this](int32_t v) { KillInLevel(v); });
  in.Property<int32_t>(
      "Health", [this] { return Health(); }, [this](int32_t v) { Health(v); });
}

}  // namespace vornhold
