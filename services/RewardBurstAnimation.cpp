/*
 * Starts and stops the burst through its animator. Awake looks for one only when none was
 * assigned, and if none is found both calls do nothing.
 */
#include "services/RewardBurstAnimation.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void RewardBurstAnimation::Awake() {
  if (!BurstAnimator) BurstAnimator = GetComponent<engine::Animator>();
}

void RewardBurstAnimation::ShowStartAnimation() {
  if (BurstAnimator) BurstAnimator->SetTrigger("Running");
}

void RewardBurstAnimation::HideStartAnimation() {
  if (BurstAnimator) BurstAnimator->SetBool("Running", false);
}

void RewardBurstAnimation::Inspect(engine::Inspector& in) {
  in("BurstAnimator", BurstAnimator);
}

}  // namespace vornhold
