#pragma once

#include <nlohmann/json.hpp>

#include "platform/ScriptedBannerAds.h"
#include "platform/ScriptedHttpsClient.h"
#include "platform/ScriptedLeaderboards.h"
#include "platform/ScriptedNotifications.h"
#include "platform/ScriptedShareSheet.h"
#include "platform/ScriptedVideoAds.h"
#include "platform/ServiceQueue.h"

namespace engine {
class Engine;
class ScenarioRunner;
}  // namespace engine

namespace vornhold::platform {

// The scripted services of a headless run or a test, registered with the
// engine for as long as this lives, and the scenario commands that steer them:
//   ads ready PLACEMENT true|false      readiness of a placement ("" the default one)
//   ads next finished|skipped|failed    how the open (or the next) video ends
//   ads interstitial ok|fail            whether interstitial and banner loads succeed
//   leaderboard auth ok|fail            the answer to the waiting (or the next) sign-in
//   net time "DATE/TIME"                the time server's clock, answering every request
//   net reply TEXT [xN]                 the body of the waiting (or the next) request,
//                                       TEXT repeated N times
//   net fail | net hang                 the waiting (or the next) request fails / never ends
// and the dump sections "ads", "leaderboard", "shares", "net" and "notifications".
class ScriptedPlatform {
 public:
  explicit ScriptedPlatform(engine::Engine& engine);
  ~ScriptedPlatform();
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  void AddTo(engine::ScenarioRunner& runner);

  nlohmann::json DumpAds() const;
  nlohmann::json DumpLeaderboard() const;
  nlohmann::json DumpNet() const;
  nlohmann::json DumpNotifications() const;

  ScriptedVideoAds& videoAds() { return video_; }
  ScriptedBannerAds& bannerAds() { return banner_; }
  ScriptedLeaderboards& leaderboards() { return leaderboards_; }
  ScriptedShareSheet& shareSheet() { return share_; }
  ScriptedHttpsClient& https() { return https_; }
  ScriptedNotifications& notifications() { return notifications_; }

 private:
  engine::Engine* engine_;
  ServiceQueue queue_;
  ScriptedVideoAds video_;
  ScriptedBannerAds banner_;
  ScriptedLeaderboards leaderboards_;
  ScriptedShareSheet share_;
  ScriptedHttpsClient https_;
  ScriptedNotifications notifications_;
};

}  // namespace vornhold::platform
