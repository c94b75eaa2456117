/*
 * Shows the coin total and trades a finished video for a random number of coins. OnclickFreeCoins
 * asks VideoAdManager for the video and sets isClickFreeCoins; onClickFreeCoinCallBack clears the
 * flag, draws an amount and hands it to the RewardUIController on rewardUI. The shop does not add
 * the coins itself: the panel writes them to the store, and Update, which reads the store, picks
 * up the new total.
 */
#include "services/ShopCoins.h"

#include <spdlog/spdlog.h>

#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/PopIn.h"
#include "services/RewardUIController.h"
#include "services/VideoAdManager.h"

namespace vornhold {

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->ButtonOnclick();
}

}  // namespace

void ShopCoins::Start() {
  if (FreeCoinsBtn) engine::AddClickListener(*FreeCoinsBtn, *this, &ShopCoins::OnclickFreeCoins);
  if (BackBtn) engine::AddClickListener(*BackBtn, *this, &ShopCoins::OnClickBack);
}

void ShopCoins::OnEnable() {
  if (panel_Shop) PopIn(*panel_Shop, kPopInSeconds);
}

void ShopCoins::Update() {
  if (CoinTex) CoinTex->text = std::to_string(engine().store().GetInt(keys::kMoney));
  // IsReady is also false when there is no video service, so the button is disabled then too.
  if (FreeCoinsBtn)
    FreeCoinsBtn->interactable = VideoAdManager::IsReady(engine(), VideoAdManager::kRewardedVideo);
}

void ShopCoins::OnclickFreeCoins() {
  Click();
  if (VideoAdManager* videos = VideoAdManager::Instance())
    videos->ShowAd(VideoAdManager::kRewardedVideo);
  isClickFreeCoins = 1;
  spdlog::debug("free coins: waiting for the video to finish");
}

void ShopCoins::onClickFreeCoinCallBack() {
  isClickFreeCoins = 0;
  // Integer division rounds the draw down to a multiple of 5: 47 / 5 is 9, which pays 45. With the
  // default range, 50 is paid only for a draw of exactly 50.
  ShowRewardUI(GetRandomRewardCoins() / 5 * 5);
}

void ShopCoins::ShowRewardUI(int32_t reward) {
  if (rewardUI) rewardUI->SetActive(true);
  if (rewardUIBG) rewardUIBG->SetActive(true);
  if (rewardUI)
    if (auto* panel = rewardUI->GetComponent<RewardUIController>()) panel->Reward(reward);
  // The subscription is meant for one close: OnRewardUIClosed removes it again, so handlers do not
  // pile up on the static event.
  RewardUIController::RewardUIClosed.Add(*this, &ShopCoins::OnRewardUIClosed);
}

void ShopCoins::OnRewardUIClosed() {
  RewardUIController::RewardUIClosed.Remove(*this, &ShopCoins::OnRewardUIClosed);
}

// Unlike the daily gift's, this close asks for no ad.
void ShopCoins::HideRewardUI() {
  if (rewardUIBG) rewardUIBG->SetActive(false);
  if (rewardUI)
    if (auto* panel = rewardUI->GetComponent<RewardUIController>()) panel->Close();
}

int32_t ShopCoins::GetRandomRewardCoins() {
  return engine().random().RangeInclusive(minRewardCoinValue, maxRewardCoinValue);
}

void ShopCoins::OnClickBack() {
  Click();
  if (ShopCoinsObj) ShopCoinsObj->SetActive(false);
}

void ShopCoins::Inspect(engine::Inspector& in) {
  in("FreeCoinsBtn", FreeCoinsBtn);
  in("BackBtn", BackBtn);
  in("panel_Shop", panel_Shop);
  in("ShopCoinsObj", ShopCoinsObj);
  in("CoinTex", CoinTex);
  in("rewardUI", rewardUI);
  in("rewardUIBG", rewardUIBG);
  in("minRewardCoinValue", minRewardCoinValue);
  in("maxRewardCoinValue", maxRewardCoinValue);
  in("isClickFreeCoins", isClickFreeCoins);
}

}  // namespace vornhold
