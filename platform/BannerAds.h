#pragma once

#include <memory>
#include <string>

#include "platform/BannerView.h"
#include "platform/InterstitialAd.h"

namespace vornhold::platform {

// A banner and interstitial ad service. The caller owns what it creates;
// a load already under way still reports through the handlers after the
// caller has dropped the ad.
class BannerAds {
 public:
  virtual ~BannerAds() = default;

  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                   AdPosition position) = 0;
};

}  // namespace vornhold::platform
