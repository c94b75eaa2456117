#pragma once

#include "platform/BannerAds.h"

namespace vornhold::platform {

class ServiceQueue;

// Interstitials and banners a desktop player sees. Any ad unit loads (there
// is no account behind a simulated ad) one frame after it is asked for. An
// interstitial is an ad card that can be closed after a short countdown and
// shown once per load; a banner is a strip along the bottom of the screen.
class DesktopBannerAds : public BannerAds {
 public:
  struct Def {
    double interstitialSeconds = 3;
  };

  DesktopBannerAds(ServiceQueue& queue, Def def) : queue_(&queue), def_(def) {}
  explicit DesktopBannerAds(ServiceQueue& queue) : DesktopBannerAds(queue, Def{}) {}

  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;

 private:
  ServiceQueue* queue_;
  Def def_;
};

}  // namespace vornhold::platform
