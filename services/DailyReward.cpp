/*
 * Runs the daily gift, which shuts when claimed and opens again once the set period has passed or
 * the date has moved on. The stored timer carries the state: empty means no claim, "Standby" a
 * claim still waiting for its time, and anything else the time of the claim, with its date stored
 * beside it. rewardClicked writes "Standby", CheckTime fetches the time and stamps the claim, and
 * ConfigureTimer works out what is left. Update then runs the bar down and calls CheckTime again
 * at its end.
 */
#include "services/DailyReward.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/locale/Catalogue.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "platform/LocalNotifications.h"
#include "services/RewardUIController.h"
#include "services/TimeManager.h"
#include "services/VideoAdManager.h"

namespace vornhold {

namespace {

// The desktop shows it in the player's language, as the game's own labels are.
platform::NotificationRequest GiftNotification(const engine::Catalogue& words) {
  platform::NotificationRequest n;
  n.id = DailyReward::kNotificationId;
  n.delayMs = DailyReward::kNotificationDelayMs;
  // Title and text are rendered when the notice is scheduled, so a later change of language
  // reaches them only at the next scheduling.
  n.title = engine::Tr("Your gift is ready to be opened").Render(words);
  n.text = engine::Tr("Tap to claim awesome gift").Render(words);
  n.red = 255;
  n.green = 68;
  n.blue = 68;
  n.alpha = 255;
  n.sound = true;
  n.vibrate = true;
  n.lights = true;
  n.largeIcon = "app_icon";
  n.customSound = "";
  n.channel = "default";
  return n;
}

}  // namespace

void DailyReward::Awake() {
  if (auto* notifications = engine().service<platform::LocalNotifications>())
    notifications->ClearDisplayed();
}

void DailyReward::Start() {
  if (dailyRewardBtn) dailyRewardAnimator = dailyRewardBtn->GetComponent<engine::Animator>();
  // With no claim stored the gift opens without asking the clock. Otherwise it stays shut while
  // CheckTime waits for an answer.
  if (engine().store().GetString(keys::kTimer).empty()) {
    EnableGift();
  } else {
    DisableGift();
    StartCoroutine(CheckTime());
  }
}

void DailyReward::SetAnimator(bool active) {
  if (!dailyRewardAnimator) return;
  dailyRewardAnimator->SetBool("activate", active);
  dailyRewardAnimator->SetBool("deactivate", !active);
}

void DailyReward::EnableGift() {
  if (timerButton) timerButton->interactable = true;
  // TRANSLATORS: the daily gift's label when it can be opened; as short as it can be.
  if (timeLabel) timeLabel->Say(engine::TrC("daily gift", "CLAIM"));
  SetAnimator(true);
  // Scheduled again at every opening, under the same id.
  if (auto* notifications = engine().service<platform::LocalNotifications>())
    notifications->Schedule(GiftNotification(engine().catalogue()));
}

void DailyReward::DisableGift() {
  if (timerButton) timerButton->interactable = false;
  if (timeLabel) timeLabel->Say(engine::Tr("WAIT"));
  SetAnimator(false);
}

engine::Routine DailyReward::CheckTime() {
  DisableGift();
  if (timeLabel) timeLabel->Say(engine::Tr("WAIT"));
  TimeManager* clock = TimeManager::sharedInstance();
  if (!clock) co_return;
  // Each check has a flag of its own, so overlapping checks cannot mistake one another's outcome
  // for theirs.
  auto usable = std::make_shared<bool>(false);
  // The wait may last many frames, so the clock is looked up again afterwards in case it has gone.
  co_await clock->getTime(usable);
  // A check whose own request brought no usable date and time writes
  // nothing: "_timer" and "_date" change together or not at all, and the
  // gift stays shut until a later check gets through.
  clock = TimeManager::sharedInstance();
  if (!*usable || !clock) co_return;

  engine::ProgressStore& store = engine().store();
  const std::string timer = store.GetString(keys::kTimer);
  // The period counts from this stamp, not from the click. If the check after a claim fails,
  // "Standby" stays in the store and the next successful check stamps it.
  if (timer == "Standby") {
    store.SetString(keys::kTimer, clock->getCurrentTimeNow());
    store.SetInt(keys::kDate, clock->getCurrentDateNow());
    ConfigureTimer();
  } else if (!timer.empty()) {
    const int32_t stored = store.GetInt(keys::kDate);
    const int32_t today = clock->getCurrentDateNow();
    // A larger date opens the gift even if the period is not over: after a claim at 23:50, the
    // first check past midnight can open it. A smaller date matches neither branch and leaves the
    // gift shut.
    if (today > stored) {
      EnableGift();
    } else if (today == stored) {
      ConfigureTimer();
    }
  }
}

// CheckTime calls this only when the claim and the current time share a date, so the subtraction
// below never has to cross midnight.
void DailyReward::ConfigureTimer() {
  const TimeManager* clock = TimeManager::sharedInstance();
  const std::optional<TimeSpan> start = ParseTimeSpan(engine().store().GetString(keys::kTimer));
  const std::optional<TimeSpan> period = ParseTimeSpan(
      std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds));
  const std::optional<TimeSpan> now =
      clock ? ParseTimeSpan(clock->getCurrentTimeNow()) : std::nullopt;
  // A claim time that is not a time of day (a hand-edited store) keeps the
  // gift shut until the next server day opens it.
  if (!start || !period || !now) {
    spdlog::warn("The daily gift's claim time or period does not read as a time of day");
    return;
  }
  _startTime = *start;
  _endTime = *period;
  const TimeSpan elapsed = *now - _startTime;
  _remainingTime = _endTime - elapsed;
  // Equals remaining / period, the share of the wait still to go. With a period of 4 hours, a
  // claim at 10:00 and the time now 11:00, 3 hours remain and the bar stands at 0.75.
  _value = (1.0f / static_cast<float>(_endTime)) / (1.0f / static_cast<float>(_remainingTime));
  if (_progress) _progress->fillAmount = _value;
  if (elapsed >= _endTime) {
    _timerComplete = true;
    EnableGift();
  } else {
    _timerComplete = false;
    DisableGift();
    // Update does nothing until this is set, as `_endTime` and `_value` hold no countdown before
    // then.
    _timerIsReady = true;
  }
}

void DailyReward::Update() {
  if (!_timerIsReady || _timerComplete || engine().store().GetString(keys::kTimer).empty()) return;
  // Takes this frame's share of the period off the bar, so `_endTime` must be in the same unit as
  // deltaTime.
  _value -= time().deltaTime / static_cast<float>(_endTime);
  if (_progress) _progress->fillAmount = _value;
  if (_value <= 0) {
    spdlog::info("==> Validating time to make sure no speed hack!");
    // The bar adds up frame times and only decides when to ask. Whether the gift opens is settled
    // by the clock's own time and date in CheckTime.
    StartCoroutine(CheckTime());
    // Stops the countdown, so that the following frames do not each start another check while this
    // one waits.
    _timerComplete = true;
  }
}

void DailyReward::rewardClicked() {
  // The label is the gate: once CheckTime has put WAIT there, further clicks do nothing.
  if (!timeLabel || !timeLabel->Says(kClaim)) return;
  // Stored before CheckTime starts, since that routine reads it to tell a new claim from an old
  // one. It also keeps the gift claimed if the game closes before the time arrives.
  engine().store().SetString(keys::kTimer, "Standby");
  StartCoroutine(CheckTime());
  if (dailyRewardAnimator) {
    dailyRewardAnimator->SetBool("deactivate", true);
    dailyRewardAnimator->SetBool("activate", false);
  }
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
  // Integer division rounds down to a multiple of 5: 87 / 5 is 17, and 17 * 5 gives 85.
  ShowRewardUI(GetRandomRewardCoins() / 5 * 5);
}

void DailyReward::ShowRewardUI(int32_t reward) {
  if (rewardUI) rewardUI->SetActive(true);
  if (rewardUIBG) rewardUIBG->SetActive(true);
  if (rewardUI)
    if (auto* panel = rewardUI->GetComponent<RewardUIController>()) panel->Reward(reward);
  // Listens for a single closing: OnRewardUIClosed removes this listener, and the next reward adds
  // it again.
  RewardUIController::RewardUIClosed.Add(*this, &DailyReward::OnRewardUIClosed);
}

void DailyReward::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Remove(*this, &DailyReward::OnRewardUIClosed);
  if (dailyRewardBtn) dailyRewardBtn->SetActive(true);
}

void DailyReward::HideRewardUI() {
  if (rewardUIBG) rewardUIBG->SetActive(false);
  if (rewardUI)
    if (auto* panel = rewardUI->GetComponent<RewardUIController>()) panel->Close();
  if (VideoAdManager* ads = VideoAdManager::Instance()) ads->ShowAd(VideoAdManager::kVideo);
}

// Both limits can be drawn, but rewardClicked rounds afterwards, so a minimum of 21 can still pay
// 20. Limits that are multiples of 5 hold exactly.
int32_t DailyReward::GetRandomRewardCoins() {
  return engine().random().RangeInclusive(minRewardCoinValue, maxRewardCoinValue);
}

void DailyReward::Inspect(engine::Inspector& in) {
  in("timeLabel", timeLabel);
  in("timerButton", timerButton);
  in("_progress", _progress);
  in("hours", hours);
  in("minutes", minutes);
  in("seconds", seconds);
  in("_timerComplete", _timerComplete);
  in("_timerIsReady", _timerIsReady);
  in.ReadOnly("_startTime", FormatTimeSpan(_startTime));
  in.ReadOnly("_endTime", FormatTimeSpan(_endTime));
  in.ReadOnly("_remainingTime", FormatTimeSpan(_remainingTime));
  in("_value", _value);
  in("rewardUI", rewardUI);
  in("rewardUIBG", rewardUIBG);
  in("dailyRewardBtn", dailyRewardBtn);
  in("dailyRewardAnimator", dailyRewardAnimator);
  in("minRewardCoinValue", minRewardCoinValue);
  in("maxRewardCoinValue", maxRewardCoinValue);
}

}  // namespace vornhold
