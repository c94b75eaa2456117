#include "flow/EscapeEvent.h"

#include "engine/input/Input.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "flow/GameOver.h"
#include "flow/NextSceneAnimation.h"
#include "flow/Victory.h"

namespace vornhold {

// The key is not taken while a gate transition is under way (it would start
// a second scene change over the first, or open a menu that pauses the
// gates), nor once an end-of-level panel is up, where Finish is the only way
// on.
bool EscapeEvent::KeyHeld() const {
  return NextSceneAnimation::TransitionRunning() || engine().FindObjectOfType<Victory>() ||
         engine().FindObjectOfType<GameOver>();
}

void EscapeEvent::Update() {
  if (engine().input().GetKeyDown(engine::Key::Escape) && !KeyHeld()) OnClick();
}

void EscapeEvent::OnClick() {
  if (leaveTheApplication) {
    if (dialog_load) dialog_load->SetActive(true);
    return;
  }
  if (!sceneName.empty()) StartCoroutine(LoadSceneAsync());
}

engine::Routine EscapeEvent::LoadSceneAsync() {
  if (sceneName.empty()) co_return;
  async = engine().sceneManager().LoadSceneAsync(sceneName);
  const std::shared_ptr<engine::AsyncOperation> load = async;
  for (int frame = 1; !load->isDone; ++frame) {
    // Whatever paused the scene, the one being loaded starts at normal speed.
    if (frame >= 2) engine().time().timeScale = 1;
    co_await engine::NextFrame{};
  }
}

void EscapeEvent::Inspect(engine::Inspector& in) {
  in("sceneName", sceneName);
  in("dialog_load", dialog_load);
  in("leaveTheApplication", leaveTheApplication);
  // The running load shows as whether it is still under way.
  in.ReadOnly("async", async != nullptr && !async->isDone);
}

}  // namespace vornhold
