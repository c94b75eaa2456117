/*
 * Runs a machine of named states: game code sets triggers and bools or jumps with Play, and Update
 * advances the state's clock and then looks for a way out. A state's automatic successor is
 * considered only when no transition was taken. The first update after enabling enters the default
 * state unless Play has already chosen one. Pending triggers are lost on disabling, while bools
 * survive it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace engine {

void AnimatorTransition::Inspect(Inspector& in) {
  in("to", to);
  in("trigger", trigger);
  in("boolName", boolName);
  in("boolValue", boolValue);
}

void AnimatorState::Inspect(Inspector& in) {
  in("name", name);
  in("lengthSeconds", lengthSeconds);
  in("loop", loop);
  in("next", next);
  in("transitions", transitions);
}

void AnimatorBool::Inspect(Inspector& in) {
  in("name", name);
  in("value", value);
}

void Animator::SetTrigger(std::string_view name) {
  triggerHistory.emplace_back(name);
  // An animator that is not running drops triggers, as its state is reset
  // when it starts running again anyway.
  if (!isActiveAndEnabled() || IsTriggerSet(name)) return;
  // A trigger is queued at most once, so setting it twice before an update still fires one
  // transition.
  pendingTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(pendingTriggers_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), name) !=
         pendingTriggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
  // Updating in place keeps one entry per name, which GetBool relies on as it returns the first
  // match.
  for (AnimatorBool& b : bools_)
    if (b.name == name) {
      b.value = value;
      return;
    }
  bools_.push_back({std::string(name), value});
}

bool Animator::GetBool(std::string_view name) const {
  for (const AnimatorBool& b : bools_)
    if (b.name == name) return b.value;
  return false;
}

void Animator::Play(std::string_view stateName) {
  // Marks the start as done, so the next Update does not replace this state with the default one.
  entered_ = true;
  Enter(stateName);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  // The pointer leads into the states vector, so it must not be kept across changes to that
  // vector.
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

float Animator::normalizedTime() const {
  const AnimatorState* state = FindState(currentState);
  // An unknown state or one without a length counts as fully played, which also avoids dividing by
  // zero.
  if (!state || state->lengthSeconds <= 0) return 1;
  return stateTime / state->lengthSeconds;
}

void Animator::Enter(std::string_view stateName) {
  currentState = stateName;
  stateTime = 0;
}

bool Animator::Holds(const AnimatorTransition& t) const {
  // A transition with no condition never holds; otherwise it would fire on every update.
  // Unconditional moves go through the state's next field.
  if (t.trigger.empty() && t.boolName.empty()) return false;
  if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) return false;
  if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) return false;
  return true;
}

void Animator::Take(const AnimatorTransition& t) {
  // Only the trigger of the transition taken is used up; other pending ones wait for later
  // updates.
  if (!t.trigger.empty()) ResetTrigger(t.trigger);
  Enter(t.to);
}

void Animator::OnEnable() {
  // Like a freshly loaded object, a re-enabled animator starts over from its
  // default state; bools are kept, as game code often sets them beforehand.
  entered_ = false;
  // Restarting the real-time mark keeps the time spent disabled out of the first step.
  lastRealtime_ = time().unscaledTime;
}

void Animator::OnDisable() {
  pendingTriggers_.clear();
}

void Animator::Update() {
  if (!entered_) {
    entered_ = true;
    if (!defaultState.empty()) {
      Enter(defaultState);
    } else if (!states.empty()) {
      Enter(states.front().name);
    }
  }
  const double now = time().unscaledTime;
  const float dt = unscaledTime ? static_cast<float>(now - lastRealtime_) : time().deltaTime;
  // The mark moves in both time modes, so switching to unscaled time later does not produce one
  // huge step.
  lastRealtime_ = now;
  // At speed 2, a one-second state plays out in half a second.
  stateTime += dt * speed;

  // The current state is skipped here, or a bool that stays true would restart it on every update.
  for (const AnimatorTransition& t : anyStateTransitions)
    if (t.to != currentState && Holds(t)) return Take(t);
  const AnimatorState* state = FindState(currentState);
  if (!state) return;
  for (const AnimatorTransition& t : state->transitions)
    if (Holds(t)) return Take(t);
  // Reached when no transition held. Enter sets the clock to 0, so time beyond the state's length
  // is not carried over.
  if (!state->loop && !state->next.empty() && stateTime >= state->lengthSeconds)
    Enter(std::string(state->next));
}

// The pending triggers and bools are shown along with the set-up fields, but entered_ and
// lastRealtime_ are not.
void Animator::Inspect(Inspector& in) {
  in("states", states);
  in("anyStateTransitions", anyStateTransitions);
  in("defaultState", defaultState);
  in("speed", speed);
  in("unscaledTime", unscaledTime);
  in("currentState", currentState);
  in("stateTime", stateTime);
  in("triggerHistory", triggerHistory);
  in("pendingTriggers", pendingTriggers_);
  in("bools", bools_);
}

}  // namespace engine
