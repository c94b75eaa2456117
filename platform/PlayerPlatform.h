#pragma once

#include <filesystem>
#include <memory>

#include "platform/DesktopBannerAds.h"
#include "platform/DesktopBonusOffers.h"
#include "platform/DesktopLeaderboards.h"
#include "platform/ServiceQueue.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

struct Settings;

// The outside services of a player's run, registered with the engine for as long as this
// lives: the desktop's (DesktopPlatform) or, in the browser build, the page's (WebPlatform).
// Whichever the build holds is the one OpenPlayerPlatform makes. Both have what this base
// registers: no ads (a bonus on a cooldown where a phone would offer a rewarded video, no
// interstitial, no banner) and local leaderboards kept in `leaderboardFile`.
class PlayerPlatform {
 public:
  static constexpr const char* kLeaderboardFileName = "leaderboards.json";

  virtual ~PlayerPlatform();
  PlayerPlatform(const PlayerPlatform&) = delete;
  PlayerPlatform& operator=(const PlayerPlatform&) = delete;

  DesktopBonusOffers& bonusOffers() { return bonus_; }
  DesktopBannerAds& bannerAds() { return banner_; }
  DesktopLeaderboards& leaderboards() { return leaderboards_; }

 protected:
  PlayerPlatform(engine::Engine& engine, const Settings& settings,
                 const std::filesystem::path& leaderboardFile);
  engine::Engine& engine() const { return *engine_; }
  // Where the platform's own services post their answers.
  ServiceQueue& queue() { return queue_; }

 private:
  engine::Engine* engine_;
  ServiceQueue queue_;
  DesktopBonusOffers bonus_;
  DesktopBannerAds banner_;
  DesktopLeaderboards leaderboards_;
};

std::unique_ptr<PlayerPlatform> OpenPlayerPlatform(engine::Engine& engine, const Settings& settings,
                                                   const std::filesystem::path& leaderboardFile);

}  // namespace vornhold::platform
