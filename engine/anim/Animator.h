#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A way out of a state: on a trigger, on a bool having a value, or both.
struct AnimatorTransition {
  std::string to;
  std::string trigger;   // empty: no trigger needed
  std::string boolName;  // empty: no bool needed
  bool boolValue = true;

  static AnimatorTransition OnTrigger(std::string trigger, std::string to) {
    return {std::move(to), std::move(trigger), {}, true};
  }
  static AnimatorTransition OnBool(std::string boolName, bool value, std::string to) {
    return {std::move(to), {}, std::move(boolName), value};
  }
  void Inspect(Inspector& in);
};

// A named animation the renderer plays procedurally for `lengthSeconds`.
struct AnimatorState {
  std::string name;
  float lengthSeconds = 1;
  bool loop = false;
  std::string next;  // entered when a non-looping state has played out; empty: it holds
  std::vector<AnimatorTransition> transitions;

  void Inspect(Inspector& in);
};

struct AnimatorBool {
  std::string name;
  bool value = false;

  void Inspect(Inspector& in);
};

// The state machine behind an animated object, without the drawing. A
// trigger stays set until a transition uses it (or ResetTrigger); at most one
// transition is taken per update, the any-state ones first.
class Animator : public Component {
  VH_COMPONENT(Animator)
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // never re-enter the current state
  std::string defaultState;                             // empty: the first state
  float speed = 1;
  bool unscaledTime = false;  // play on real time, e.g. over a paused battle

  std::string currentState;
  float stateTime = 0;                      // seconds spent in the current state, times `speed`
  std::vector<std::string> triggerHistory;  // every SetTrigger, in order

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // an unknown bool reads false
  // Jumps to a state at once, without a transition.
  void Play(std::string_view stateName);

  const AnimatorState* FindState(std::string_view name) const;
  // Share of the current state played, 0..1 (keeps counting past 1 in a loop).
  float normalizedTime() const;

  void Inspect(Inspector& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Holds(const AnimatorTransition& t) const;
  void Take(const AnimatorTransition& t);
  void Enter(std::string_view stateName);

  std::vector<std::string> pendingTriggers_;
  std::vector<AnimatorBool> bools_;
  bool entered_ = false;
  double lastRealtime_ = 0;
};

}  // namespace engine
