#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace vornhold {

class GameManagerBehavior;

// The special weapon's strike: the animation over the battlefield, then,
// while the strike window of `ZeusWeapon` is open, one enemy killed a frame
// wherever it stands, each with the strike effect and the bomb's kill step.
class SupportAnimation : public engine::Component {
  VH_COMPONENT(SupportAnimation)
 public:
  // Seconds from the payment to the window opening, and from the window
  // opening to the first pass of the strike loop.
  static constexpr double kOpenDelaySeconds = 0.5;
  static constexpr double kFirstPassDelaySeconds = 0.2;

  engine::Ref<engine::Animator> _Animator;  // bools "On" and "Off"
  engine::Ref<engine::GameObject> ZeusBtn_OrDropBombBtn;
  std::vector<engine::Ref<engine::GameObject>> enemiesInRange;  // struck, not yet gone
  engine::Ref<GameManagerBehavior> gameManager;

  void ShowAnimation();
  void HideAnimation();
  void OnEnemyDestroy(engine::GameObject& enemy);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StrikeSequence();
  engine::Routine StrikeLoop();
  void StrikeKill();
};

}  // namespace vornhold
