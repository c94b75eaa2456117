#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vornhold::platform {

// How a shown video ended, as the ad service reports it.
enum class ShowResult { Failed, Skipped, Finished };

std::string_view ToString(ShowResult result);

// A rewarded-video ad service. Placements are named at the service; an empty
// name stands for the service's default placement. Results arrive later, on
// the main thread, never inside the call that showed the video: callers may
// set their reward flag after asking for the video.
class RewardedVideoAds {
 public:
  using ResultCallback = std::function<void(ShowResult)>;

  virtual ~RewardedVideoAds() = default;

  // Calling it again after the service is up changes nothing.
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // A placement that is not ready is still asked for; the service answers
  // with a result (usually failed).
  virtual void Show(const std::string& placementId, ResultCallback onResult) = 0;
  // How long until a placement that is not ready will be, where the service
  // knows (a bonus on a cooldown); nothing where it cannot tell.
  virtual std::optional<double> SecondsUntilReady(const std::string& /*placementId*/) const {
    return std::nullopt;
  }
  // The gems one finished free-gems offer pays in the upgrade shop: a watched video pays
  // kGemsPerVideo; a service whose offers come far more rarely than videos may pay more.
  static constexpr int32_t kGemsPerVideo = 5;
  virtual int32_t GemsPerFreeGemsOffer() const { return kGemsPerVideo; }
};

}  // namespace vornhold::platform
