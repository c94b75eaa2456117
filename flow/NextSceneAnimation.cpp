#include "flow/NextSceneAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

void NextSceneAnimation::Awake() {
  if (Instance && Instance.get() != this) {
    engine().Destroy(gameObject());
    return;
  }
  Instance = engine::Ref<NextSceneAnimation>(this);
  engine().DontDestroyOnLoad(gameObject());
}

bool NextSceneAnimation::TransitionRunning() {
  const NextSceneAnimation* canvas = Instance.get();
  return canvas && canvas->transitions_ > 0;
}

void NextSceneAnimation::BeginTransition() {
  ++transitions_;
  // Up at once: a second press in the same frame already meets it.
  if (inputShield) inputShield->SetActive(true);
}

// A transition ends inside the routine pass, or while its routine is being
// destroyed with its owner; the shield and the gates follow at the next
// update, outside that pass.
void NextSceneAnimation::EndTransition(bool gatesShut) {
  if (transitions_ > 0) --transitions_;
  if (gatesShut) reopenGates_ = true;
}

void NextSceneAnimation::Update() {
  const bool running = transitions_ > 0;
  if (inputShield && inputShield->activeSelf() != running) inputShield->SetActive(running);
  if (!reopenGates_ || running) return;
  reopenGates_ = false;
  if (auto* gate = gameObject().GetComponentInChildren<engine::Animator>()) gate->SetTrigger("Out");
}

void NextSceneAnimation::Inspect(engine::Inspector& in) {
  in("inputShield", inputShield);
  in.ReadOnly("transitionRunning", transitions_ > 0);
  // Where the gates stand: "GateIdle" open, "GateClosed" shut over the screen.
  const engine::Animator* gate = gameObject().GetComponentInChildren<engine::Animator>(true);
  in.ReadOnly("gate", gate ? gate->currentState : std::string());
}

}  // namespace vornhold
