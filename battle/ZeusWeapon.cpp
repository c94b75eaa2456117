/*
 * Sells the strike for gems or a video and closes its window on time. A click with enough gems
 * pays and calls Strike directly; otherwise it only requests a video, and VideoAdCallBack leads to
 * Strike. Strike starts SupportAnimation, whose routine later sets the shared flag isTapZeus, and
 * Update here clears it.
 */
#include "battle/ZeusWeapon.h"

#include "battle/SupportAnimation.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "services/VideoAdManager.h"

namespace vornhold {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Gems take precedence over a ready video; with neither available, both badges keep their current
// state.
void ZeusWeapon::OnEnable() {
  if (engine().store().GetInt(keys::kGems) >= kPriceGems) {
    SetActive(Gems, true);
    SetActive(Free, false);
  } else if (VideoAdManager::IsReady(engine(), VideoAdManager::kRewardedVideo)) {
    SetActive(Gems, false);
    SetActive(Free, true);
  }
  if (engine::GameObject* button = engine().Find("ZeusBtn"))
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("On");
}

void ZeusWeapon::Start() {
  if (ZeusBtn) {
    ZeusBtn->interactable = true;
    engine::AddClickListener(*ZeusBtn, *this, &ZeusWeapon::ZeusWeaponClicked);
  }
  // The flag is static and outlives the scene, so a window left open by an earlier level is shut
  // here.
  isTapZeus = false;
}

void ZeusWeapon::Update() {
  if (!isTapZeus) return;
  CountTime += static_cast<float>(time().deltaTime);
  // With TimeAttack at 3 and frames of 0.5 seconds, a sum of exactly 3.0 stays open and the
  // seventh frame closes it.
  if (CountTime > TimeAttack) isTapZeus = false;
}

void ZeusWeapon::ZeusWeaponClicked() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->OnClick_btnScroll();
  engine::ProgressStore& store = engine().store();
  const int32_t gems = store.GetInt(keys::kGems);
  if (gems < kPriceGems) {
    isClickVideoAds = 1;
    if (VideoAdManager* videos = VideoAdManager::Instance())
      videos->ShowAd(VideoAdManager::kRewardedVideo);
    return;
  }
  if (engine::GameObject* button = engine().Find("ZeusBtn"))
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("Off");
  store.SetInt(keys::kGems, gems - kPriceGems);
  store.Save();
  Strike();
}

void ZeusWeapon::VideoAdCallBack() {
  if (engine::GameObject* button = engine().Find("ZeusBtn"))
    if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetTrigger("Off");
  isClickVideoAds = 0;
  Strike();
}

// What both payments lead to: the button locks for the level, the strike
// animation starts and the badges go.
void ZeusWeapon::Strike() {
  // Locking here covers both payments. CountTime is never reset, so a second strike's window would
  // close at the next Update.
  if (ZeusBtn) ZeusBtn->interactable = false;
  if (auto* strike = engine().FindObjectOfType<SupportAnimation>()) strike->ShowAnimation();
  SetActive(Gems, false);
  SetActive(Free, false);
}

void ZeusWeapon::Inspect(engine::Inspector& in) {
  in("CountTime", CountTime);
  in("TimeAttack", TimeAttack);
  in("ZeusBtn", ZeusBtn);
  in("Gems", Gems);
  in("Free", Free);
  in("isTapZeus", isTapZeus);
  in("isClickVideoAds", isClickVideoAds);
}

}  // namespace vornhold
