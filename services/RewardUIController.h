#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "services/MethodEvent.h"

namespace vornhold {

// The reward panel: a gift box shakes and bursts, the coins are counted up
// on `rewardText` and added to "Money", then the panel closes by itself. The
// daily gift and the coin shop's free coins both open it: show the panel
// and its background, call Reward(amount), and subscribe to RewardUIClosed
// to hear when it is gone.
class RewardUIController : public engine::Component {
  VH_COMPONENT(RewardUIController)
 public:
  static constexpr float kShakeSeconds = 2;
  static constexpr float kShakeStepSeconds = 0.07f;
  static constexpr float kGrowSeconds = 0.15f;
  static constexpr float kGrowBlendSeconds = 0.2f;
  static constexpr float kGrowScale = 20;

  static inline MethodEvent RewardUIOpened;
  static inline MethodEvent RewardUIClosed;

  engine::Ref<engine::GameObject> animatedGiftBox;
  engine::Ref<engine::GameObject> congratsText, sunburst;
  engine::Ref<engine::GameObject> reward;
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::Text> rewardText;
  bool animateReward = true;
  engine::Ref<engine::GameObject> rewardUIBG;
  bool isRewarding = false;

  // Refused while a reward is being counted.
  void Reward(int32_t rewardValue);
  // Refused while a reward is being counted.
  void Close();

  void Inspect(engine::Inspector& in) override;

 private:
  engine::Routine RewardAnimation(int32_t value);
};

}  // namespace vornhold
