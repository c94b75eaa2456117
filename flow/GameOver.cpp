/*
 * Runs the defeat panel from its appearance to the trip home. Becoming active resets the panel,
 * silences the level, plays the defeat and saves the store; Finish then starts the gate transition
 * as this component's own routine, so the panel has to stay alive until the scene changes.
 */
#include "flow/GameOver.h"

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/EndOfLevel.h"
#include "flow/GateTransition.h"

namespace vornhold {

void GameOver::Start() {
  if (!btn_Finish) return;
  // The listener holds a Ref and tests it, so a click after the panel is gone does nothing.
  btn_Finish->onClick.AddListener([self = engine::Ref<GameOver>(this)] {
    if (self) self->OnclickFinish();
  });
}

void GameOver::OnEnable() {
  leaving_ = false;
  // The gates wait on game time, so a scale left at 0 would hold the trip home forever.
  engine().time().timeScale = 1;
  if (panel_victory) panel_victory->SetActive(false);
  StopMusic();
  if (SoundManager* sound = SoundManager::instance.get()) sound->Defeat_Sound();
  ShowLoseAnimaton();
  // The defeat is settled (its counter is written): it reaches the disk now.
  engine().store().Save();
}

void GameOver::ShowLoseAnimaton() {
  FinishToolbar(engine());
  if (LoseAnimator) LoseAnimator->SetTrigger("Running");
}

// One trip home, however often Finish is pressed before the scene goes.
void GameOver::OnclickFinish() {
  if (leaving_) return;
  leaving_ = true;
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  StopMusic();
  engine().store().SetInt(keys::kIDSceneIsLoaded, 0);
  StartCoroutine(LoadHome());
}

engine::Routine GameOver::LoadHome() {
  return GateTransition(engine(), SceneTarget::Named(homeScene), kFinishAdDrawOver);
}

void GameOver::Inspect(engine::Inspector& in) {
  in("btn_Finish", btn_Finish);
  in("panel_victory", panel_victory);
  in("LoseAnimator", LoseAnimator);
  in("homeScene", homeScene);
}

}  // namespace vornhold
