#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/BannerAds.h"

namespace vornhold::platform {

class ServiceQueue;

// A banner/interstitial service for tests: every ad created is recorded with
// what was done to it. Loads answer in a later frame, succeeding or failing as
// the test has set at the moment the answer is given. A shown interstitial
// opens and closes at once and must be loaded again to show again.
class ScriptedBannerAds : public BannerAds {
 public:
  struct Record {
    enum class Kind { Interstitial, Banner };
    Kind kind = Kind::Interstitial;
    std::string adUnitId;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
    bool handlersSet = false;
    int loads = 0;
    bool onlyPlainRequests = true;
    bool loaded = false;
    int shows = 0;
    bool destroyed = false;
  };

  explicit ScriptedBannerAds(ServiceQueue& queue) : queue_(&queue) {}

  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;

  // Loads answered from now on fail with `message`, or succeed again.
  void SetLoadsFail(bool fail, std::string message = "No fill");
  bool loadsFail() const { return loadsFail_; }
  const std::string& failMessage() const { return failMessage_; }

  const std::vector<std::shared_ptr<Record>>& records() const { return records_; }
  ServiceQueue& queue() const { return *queue_; }

 private:
  ServiceQueue* queue_;
  bool loadsFail_ = false;
  std::string failMessage_ = "No fill";
  std::vector<std::shared_ptr<Record>> records_;
};

}  // namespace vornhold::platform
