#pragma once

#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "platform/AdCard.h"
#include "platform/RewardedVideoAds.h"

namespace vornhold::platform {

class ServiceQueue;

// Rewarded videos a desktop player can watch: each placement is an ad card
// (see AdCard) with a countdown. Closing it after the countdown is a finished
// video, Skip is a skipped one, and asking for a placement that is not ready
// fails. A placement becomes ready a moment after the service is initialised
// and again after each video, as if the next one were loading.
class DesktopVideoAds : public RewardedVideoAds {
 public:
  struct Def {
    std::set<std::string> placements{"video", "rewardedVideo"};
    std::string defaultPlacement = "video";
    double videoSeconds = 5;
    double loadSeconds = 1;  // unscaled time until a placement is ready
  };

  DesktopVideoAds(ServiceQueue& queue, Def def);
  explicit DesktopVideoAds(ServiceQueue& queue) : DesktopVideoAds(queue, Def{}) {}

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId, ResultCallback onResult) override;

  // The card being shown, or null.
  AdCard* card() const { return card_.get(); }

 private:
  double now() const;

  ServiceQueue* queue_;
  Def def_;
  bool initialized_ = false;
  double readyAt_ = 0;
  engine::Ref<AdCard> card_;
};

}  // namespace vornhold::platform
