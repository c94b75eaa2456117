#pragma once

#include <filesystem>

#include "platform/CurlHttpsClient.h"
#include "platform/DesktopBannerAds.h"
#include "platform/DesktopBonusOffers.h"
#include "platform/DesktopLeaderboards.h"
#include "platform/DesktopNotifications.h"
#include "platform/DesktopShareSheet.h"
#include "platform/ServiceQueue.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

struct Settings;

// The services a desktop player uses, registered with the engine for as long
// as this lives: no ads (a bonus on a cooldown where a phone would offer a
// rewarded video, no interstitial, no banner), local leaderboards kept in
// `leaderboardFile`, a share sheet, HTTPS over libcurl and the desktop's
// notifications.
class DesktopPlatform {
 public:
  static constexpr const char* kLeaderboardFileName = "leaderboards.json";

  DesktopPlatform(engine::Engine& engine, const Settings& settings,
                  const std::filesystem::path& leaderboardFile);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  DesktopBonusOffers& bonusOffers() { return bonus_; }
  DesktopBannerAds& bannerAds() { return banner_; }
  DesktopLeaderboards& leaderboards() { return leaderboards_; }
  CurlHttpsClient& https() { return https_; }

 private:
  engine::Engine* engine_;
  ServiceQueue queue_;
  DesktopBonusOffers bonus_;
  DesktopBannerAds banner_;
  DesktopLeaderboards leaderboards_;
  DesktopShareSheet share_;
  CurlHttpsClient https_;
  DesktopNotifications notifications_;
};

}  // namespace vornhold::platform
