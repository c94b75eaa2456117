#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The burst of light behind a counted reward; its animator takes the
// trigger and the bool "Running".
class RewardBurstAnimation : public engine::Component {
  VH_COMPONENT(RewardBurstAnimation)
 public:
  engine::Ref<engine::Animator> BurstAnimator;

  void ShowStartAnimation();
  void HideStartAnimation();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
};

}  // namespace vornhold
