/*
 * Settles a won level as soon as its panel becomes active, then leaves for the home scene on
 * Finish. The grade is read from the store and the score from the game manager found in Awake. A
 * campaign win writes stars, unlock, win counter and coins in one pass ending in a save, while a
 * trial or a player's own level branches off before any of those writes. The victory count waits
 * for Finish, so it is not part of that pass.
 */
#include "flow/Victory.h"

#include <string>

#include "battle/GameManagerBehavior.h"
#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/EndOfLevel.h"
#include "flow/GateTransition.h"

namespace vornhold {

namespace {

// The win counter of each grade, Easy first.
constexpr std::string_view kWinKeys[] = {keys::kWinEasy, keys::kWinMedium, keys::kWinHard};
// In the order of kWinKeys, Easy first: a smaller divisor pays more, so harder grades earn more
// for the same score.
constexpr int32_t kDivisors[] = {36, 28, 20};

}  // namespace

int32_t Victory::CoinsFor(int32_t grade, int32_t levelScore) {
  if (grade < 1 || grade > 3) return 0;
  // A score of 700 pays 19 on Easy (19.4 truncated), 25 on Medium and 35 on Hard.
  return levelScore / kDivisors[grade - 1];
}

void Victory::Awake() {
  engine::GameObject* object = engine().Find("GameManager");
  gameManager = object ? object->GetComponent<GameManagerBehavior>() : nullptr;
}

void Victory::Start() {
  if (!btn_Finish) return;
  btn_Finish->onClick.AddListener([self = engine::Ref<Victory>(this)] {
    if (self) self->OnclickFinish();
  });
}

void Victory::OnEnable() {
  leaving_ = false;
  engine().time().timeScale = 1;
  if (panel_Defeat) panel_Defeat->SetActive(false);
  StopMusic();
  if (SoundManager* sound = SoundManager::instance.get()) sound->Victory_Sound();

  engine::ProgressStore& store = engine().store();
  const int32_t grade = store.GetInt(keys::kGrade);
  // This has to return before the campaign's level number is used, or the win would be credited to
  // whichever level the store names.
  if (trial || !customStarsKey.empty()) {
    SettleOwnLevel(grade);
    return;
  }
  const int32_t level = store.GetInt(keys::kLevel);
  const std::string starKey = keys::StarLevelKey(level);
  const int32_t stars = store.GetInt(starKey);
  // Only the improvement is added to the total: grade 3 over 1 stored star adds 2, and a later win
  // at grade 2 changes nothing.
  if (grade > stars) {
    AddToCounter(store, keys::kStarCount, grade - stars);
    store.SetInt(starKey, grade);
  }
  // Only a win on the level the counter stands at moves it on: level 5 at counter 5 makes it 6,
  // and replaying level 3 then leaves it at 6.
  if (level == store.GetInt(keys::kCountLevelPass))
    store.SetInt(keys::kCountLevelPass, SaturatingAdd(level, 1));

  ShowWinAnimaton();
  const int32_t levelScore = gameManager ? gameManager->Score() : 0;
  ShowScore(levelScore);
  takeMoney = 0;
  const int32_t coins = CoinsFor(grade, levelScore);
  // The same range CoinsFor accepts; it keeps grade - 1 inside the three keys.
  if (grade >= 1 && grade <= 3) {
    const std::string_view counter = kWinKeys[grade - 1];
    AddToCounter(store, counter);
  }
  takeMoney = static_cast<float>(coins);
  if (money) money->text = std::to_string(coins);
  AddToCounter(store, keys::kMoney, coins);
  // The win is settled: stars, unlock and coins go to disk now, not at the next flush point,
  // which a killed game would never reach.
  store.Save();
}

void Victory::ShowScore(int32_t levelScore) {
  if (score) score->Say(engine::Tr("SCORE : {0}", levelScore));
}

void Victory::SettleOwnLevel(int32_t grade) {
  ShowWinAnimaton();
  const int32_t levelScore = gameManager ? gameManager->Score() : 0;
  ShowScore(levelScore);
  takeMoney = 0;
  if (money) money->text = std::to_string(0);
  // A trial has shown its score and zero coins by now, and leaves the store untouched.
  if (trial || customStarsKey.empty()) return;
  engine::ProgressStore& store = engine().store();
  // Stars and best score are raised independently, so a low-grade win can still set a new best
  // score.
  if (grade >= 1 && grade <= 3 && grade > store.GetInt(customStarsKey))
    store.SetInt(customStarsKey, grade);
  if (!customBestKey.empty() && levelScore > store.GetInt(customBestKey))
    store.SetInt(customBestKey, levelScore);
  store.Save();
}

void Victory::ShowWinAnimaton() {
  FinishToolbar(engine());
  // The panel waits parked above the screen and slides in as the defeat
  // panel does.
  if (gameObject().rectTransform())
    engine()
        .tweens()
        .MoveAnchored(gameObject(), {0, 0}, kSlideSeconds)
        .SetEase(engine::Ease::OutBack);
  if (WinAnimator) WinAnimator->SetTrigger("Running");
}

// The victory is counted once, however often Finish is pressed before the
// scene goes (the count feeds a leaderboard).
void Victory::OnclickFinish() {
  if (leaving_) return;
  leaving_ = true;
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  StopMusic();
  engine::ProgressStore& store = engine().store();
  if (!trial && customStarsKey.empty()) AddToCounter(store, keys::kVictoryTimes);
  store.SetInt(keys::kIDSceneIsLoaded, 0);
  // Saved before the gates start, so closing the game during the transition does not lose the
  // count.
  store.Save();
  StartCoroutine(LoadHome());
}

engine::Routine Victory::LoadHome() {
  return GateTransition(engine(), SceneTarget::Named(homeScene), kFinishAdDrawOver);
}

void Victory::Inspect(engine::Inspector& in) {
  in("btn_Finish", btn_Finish);
  in("panel_Defeat", panel_Defeat);
  in("gameManager", gameManager);
  in("WinAnimator", WinAnimator);
  in("money", money);
  in("score", score);
  in("takeMoney", takeMoney);
  in("customStarsKey", customStarsKey);
  in("customBestKey", customBestKey);
  in("trial", trial);
  in("homeScene", homeScene);
}

}  // namespace vornhold
