#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/TimeSpan.h"

namespace vornhold {

// The daily gift of the menu. The server's clock decides: the gift opens
// when it was never claimed, on a later server day than the claim, or once
// `hours`:`minutes`:`seconds` have passed since the claim on the same day.
// A bar counts the wait down locally; when it runs out the server is asked
// again before the gift opens, so a device whose clock runs fast gains
// nothing.
class DailyReward : public engine::Component {
  VH_COMPONENT(DailyReward)
 public:
  static constexpr const char* kClaim = "CLAIM";
  static constexpr const char* kWait = "WAIT";
  static constexpr int32_t kNotificationId = 1;
  static constexpr int64_t kNotificationDelayMs = 900000;

  engine::Ref<engine::Text> timeLabel;
  engine::Ref<engine::Button> timerButton;
  engine::Ref<engine::Image> _progress;
  int32_t hours = 0, minutes = 0, seconds = 0;
  bool _timerComplete = false;
  bool _timerIsReady = false;
  TimeSpan _startTime = 0, _endTime = 0, _remainingTime = 0;
  float _value = 0;
  engine::Ref<engine::GameObject> rewardUI;
  engine::Ref<engine::GameObject> rewardUIBG;
  engine::Ref<engine::GameObject> dailyRewardBtn;
  engine::Ref<engine::Animator> dailyRewardAnimator;
  int32_t minRewardCoinValue = 20;
  int32_t maxRewardCoinValue = 50;

  // The claim button.
  void rewardClicked();
  void ShowRewardUI(int32_t reward);
  void OnRewardUIClosed();
  // The reward panel's close control while the panel shows the daily gift.
  void HideRewardUI();
  int32_t GetRandomRewardCoins();
  engine::Routine CheckTime();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void EnableGift();
  void DisableGift();
  void ConfigureTimer();
  void SetAnimator(bool active);
};

}  // namespace vornhold
