/*
 * Requests an interstitial and a bottom banner from the platform's ad service and shows them when
 * asked. Awake keeps the first controller across scenes and requests the interstitial, while the
 * banner is created only at the first request for it. Both follow the same order: create, set the
 * handlers, load. Without an ad service the pointers stay null and the show calls do nothing.
 */
#include "services/BannerAdController.h"

#include <spdlog/spdlog.h>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "platform/Settings.h"

namespace vornhold {

void BannerAdController::Awake() {
  if (!instance) {
    instance = engine::Ref<BannerAdController>(this);
    engine().DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    // A later copy removes its whole object, leaving `instance` with the first controller.
    engine().Destroy(gameObject());
  }
  RequestInterstitial();
}

// Looked up at each request instead of being kept; callers take null to mean that there are no
// ads.
platform::BannerAds* BannerAdController::service() const {
  return engine().service<platform::BannerAds>();
}

void BannerAdController::RequestInterstitial() {
  platform::BannerAds* ads = service();
  if (!ads) return;
  interstitial = ads->CreateInterstitial(FullBannerID);
  // The handlers are set before LoadAd, so that even an answer that comes at once is logged.
  interstitial->SetHandlers({&HandleInterstitialLoaded, &HandleInterstitialFailedToLoad,
                             &HandleInterstitialOpened, &HandleInterstitialClosed,
                             &HandleInterstitialLeftApplication});
  interstitial->LoadAd(CreateAdRequest());
}

void BannerAdController::ShowInterstitial() {
  // An interstitial that is still loading is skipped, not queued: the caller has to ask again
  // later.
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void BannerAdController::ShowBanner() {
  if (!bannerView) RequestBanner();
  // Tested again because RequestBanner leaves the pointer null when there is no ad service.
  if (bannerView) bannerView->Show();
}

void BannerAdController::RequestBanner() {
  // One banner per controller: repeated requests keep the first and do not stack more at the
  // bottom of the screen.
  if (bannerView) return;
  platform::BannerAds* ads = service();
  if (!ads) return;
  bannerView = ads->CreateBanner(BannerID, platform::AdSize::Banner, platform::AdPosition::Bottom);
  bannerView->SetHandlers({&HandleAdLoaded, &HandleAdFailedToLoad, &HandleAdOpened, &HandleAdClosed,
                           &HandleAdLeftApplication});
  bannerView->LoadAd(CreateAdRequest());
}

void BannerAdController::DestroyBanner() {
  // The field keeps the destroyed banner, so a later ShowBanner shows nothing.
  if (bannerView) bannerView->Destroy();
}

void BannerAdController::HandleAdLoaded() {
  spdlog::info("HandleAdLoaded event received");
}

// A failed load is no fault of the player's (the desktop has no ad network at
// all), so it goes to the log and not to the console.
void BannerAdController::HandleAdFailedToLoad(const std::string& message) {
  // The logged name differs from the method's, so search the log for HandleFailedToReceiveAd.
  spdlog::info("HandleFailedToReceiveAd event received with message: {}", message);
}

void BannerAdController::HandleAdOpened() {
  spdlog::info("HandleAdOpened event received");
}

void BannerAdController::HandleAdClosed() {
  spdlog::info("HandleAdClosed event received");
}

void BannerAdController::HandleAdLeftApplication() {
  spdlog::info("HandleAdLeftApplication event received");
}

void BannerAdController::HandleInterstitialLoaded() {
  spdlog::info("HandleInterstitialLoaded event received");
}

void BannerAdController::HandleInterstitialFailedToLoad(const std::string& message) {
  spdlog::info("HandleInterstitialFailedToLoad event received with message: {}", message);
}

void BannerAdController::HandleInterstitialOpened() {
  spdlog::info("HandleInterstitialOpened event received");
}

void BannerAdController::HandleInterstitialClosed() {
  spdlog::info("HandleInterstitialClosed event received");
}

void BannerAdController::HandleInterstitialLeftApplication() {
  spdlog::info("HandleInterstitialLeftApplication event received");
}

void BannerAdController::Inspect(engine::Inspector& in) {
  // Account identifiers stay out of dumps in the clear.
  in.ReadOnly("FullBannerID", platform::Redacted(FullBannerID));
  in.ReadOnly("BannerID", platform::Redacted(BannerID));
  in.ReadOnly("interstitialLoaded", interstitial && interstitial->IsLoaded());
  // Stays true after DestroyBanner, which keeps the pointer.
  in.ReadOnly("hasBanner", bannerView != nullptr);
}

}  // namespace vornhold
