/*
 * Plays one reward as a single coroutine, from the shaking box through the count and the saved
 * coins to the closing panel. The shared flag isRewarding makes Reward() and Close() return at
 * once while it is set. It drops one second after the congratulations appear, which gives the
 * player a second to close the panel by hand before the coroutine does.
 */
#include "services/RewardUIController.h"

#include "core/Counters.h"
#include "core/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "services/RewardBurstAnimation.h"

namespace vornhold {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void RewardUIController::Reward(int32_t rewardValue) {
  if (isRewarding) return;
  StartCoroutine(RewardAnimation(rewardValue));
}

void RewardUIController::Close() {
  if (isRewarding) return;
  // Listeners run with the panel already inactive and its background not yet hidden.
  gameObject().SetActive(false);
  if (RewardUIClosed.HasListeners()) RewardUIClosed.Invoke();
  Show(rewardUIBG, false);
}

engine::Routine RewardUIController::RewardAnimation(int32_t value) {
  if (RewardUIOpened.HasListeners()) RewardUIOpened.Invoke();
  isRewarding = true;
  Show(congratsText, false);
  Show(reward, false);
  Show(sunburst, false);
  Show(animatedGiftBox, true);

  engine::Random& random = engine().random();
  const double shakeStart = time().time;
  while (time().time - shakeStart < kShakeSeconds) {
    if (engine::GameObject* box = animatedGiftBox.get()) {
      box->transform().localRotation = engine::Quat::FromEulerZ(random.Range(-10, 10));
      const float x = random.Range(0.9f, 1.3f);
      const float y = random.Range(0.9f, 1.3f);
      const float z = random.Range(0.9f, 1.3f);
      box->transform().localScale = {x, y, z};
    }
    co_await engine::WaitForSeconds{kShakeStepSeconds};
  }

  const engine::Vec3 s0 =
      animatedGiftBox ? animatedGiftBox->transform().localScale : engine::Vec3{1, 1, 1};
  float elapsed = 0;
  while (elapsed < kGrowSeconds) {
    elapsed += time().deltaTime;
    // The divisor exceeds the loop's length, so growth normally stops short of kGrowScale: at 0.15
    // s f is 0.75, and a scale of 1 has reached 1 + 19 * 0.75 = 15.25.
    const float f = elapsed / kGrowBlendSeconds;
    if (engine::GameObject* box = animatedGiftBox.get())
      box->transform().localScale = {s0.x + (kGrowScale - s0.x) * f, s0.y + (kGrowScale - s0.y) * f,
                                     s0.z + (kGrowScale - s0.z) * f};
    co_await engine::NextFrame{};
  }

  Show(animatedGiftBox, false);
  Show(reward, true);
  Show(coinIcon, true);
  // One coin per frame: 50 coins take 50 frames, and zero or less leaves the old text.
  for (int32_t i = 1; i <= value; ++i) {
    if (rewardText) rewardText->text = std::to_string(i);
    co_await engine::NextFrame{};
  }
  engine::ProgressStore& store = engine().store();
  // The whole amount is added once and saved before the remaining waits, so an early close can't
  // affect it.
  AddToCounter(store, keys::kMoney, value);
  store.Save();

  co_await engine::WaitForSeconds{0.2};
  Show(congratsText, true);
  Show(sunburst, true);
  if (auto* burst = engine().FindObjectOfType<RewardBurstAnimation>()) burst->ShowStartAnimation();
  if (animateReward && reward)
    if (auto* animator = reward->GetComponent<engine::Animator>()) animator->SetTrigger("Reward");

  co_await engine::WaitForSeconds{1};
  isRewarding = false;
  co_await engine::WaitForSeconds{1};
  // The player may have closed the panel during the last second; closing again would notify the
  // listeners twice.
  if (gameObject().activeSelf()) Close();
}

void RewardUIController::Inspect(engine::Inspector& in) {
  in("animatedGiftBox", animatedGiftBox);
  in("congratsText", congratsText);
  in("sunburst", sunburst);
  in("reward", reward);
  in("coinIcon", coinIcon);
  in("rewardText", rewardText);
  in("animateReward", animateReward);
  in("rewardUIBG", rewardUIBG);
  in("isRewarding", isRewarding);
}

}  // namespace vornhold
