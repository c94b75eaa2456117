#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "platform/BannerAds.h"

namespace vornhold {

// Loads the one interstitial of the run (and, on request, a bottom banner)
// from the banner/interstitial service. One instance lives for the whole run;
// a copy in a later scene still asks for an interstitial before it goes.
class BannerAdController : public engine::Component {
  VH_COMPONENT(BannerAdController)
 public:
  std::shared_ptr<platform::BannerView> bannerView;
  std::shared_ptr<platform::InterstitialAd> interstitial;
  std::string FullBannerID;
  std::string BannerID;

  static BannerAdController* Instance() { return instance.get(); }

  void RequestInterstitial();
  void ShowInterstitial();
  void ShowBanner();
  void RequestBanner();
  platform::AdRequest CreateAdRequest() const { return {}; }
  void DestroyBanner();

  // The notices only write to the log, so they hold nothing that can go away.
  static void HandleAdLoaded();
  static void HandleAdFailedToLoad(const std::string& message);
  static void HandleAdOpened();
  static void HandleAdClosed();
  static void HandleAdLeftApplication();
  static void HandleInterstitialLoaded();
  static void HandleInterstitialFailedToLoad(const std::string& message);
  static void HandleInterstitialOpened();
  static void HandleInterstitialClosed();
  static void HandleInterstitialLeftApplication();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Awake() override;

 private:
  platform::BannerAds* service() const;

  static inline engine::Ref<BannerAdController> instance;
};

}  // namespace vornhold
