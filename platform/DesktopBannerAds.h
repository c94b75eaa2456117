#pragma once

#include "platform/BannerAds.h"

namespace vornhold::platform {

class ServiceQueue;

// Interstitials and banners on a desktop, where there is no ad network: no
// ad unit ever loads. Each load is answered, a frame later, with a failure
// that says so, which the game logs; showing does nothing.
class DesktopBannerAds : public BannerAds {
 public:
  static constexpr const char* kNoAds = "no ads on the desktop";

  explicit DesktopBannerAds(ServiceQueue& queue) : queue_(&queue) {}

  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;

 private:
  ServiceQueue* queue_;
};

}  // namespace vornhold::platform
