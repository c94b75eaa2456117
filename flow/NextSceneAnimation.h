#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The transition canvas "NextSceneCanvas" with the gates. The first one made
// becomes `Instance` and is kept across scene loads; every later copy (each
// scene carries one, so that any scene can be the first) removes itself at
// creation, so the gates keep playing from the first canvas.
//
// While a gate transition runs, `inputShield` (a screen-wide catcher drawn
// over every game canvas) takes every touch and the back key is ignored:
// nothing the player does can pause, cancel or double a trip that is under
// way, or reach the screen behind closed gates.
class NextSceneAnimation : public engine::Component {
  VH_COMPONENT(NextSceneAnimation)
 public:
  static inline engine::Ref<NextSceneAnimation> Instance;

  engine::Ref<engine::GameObject> inputShield;

  // Whether a gate transition is under way on the live canvas.
  static bool TransitionRunning();
  void BeginTransition();
  // `gatesShut`: it was cut short between closing and opening the gates,
  // which then open again.
  void EndTransition(bool gatesShut);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int transitions_ = 0;
  bool reopenGates_ = false;
};

}  // namespace vornhold
