#pragma once

#include <nlohmann/json.hpp>

#include "platform/ScriptedBannerAds.h"
#include "platform/ScriptedLeaderboards.h"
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
// and the dump sections "ads", "leaderboard" and "shares".
class ScriptedPlatform {
 public:
  explicit ScriptedPlatform(engine::Engine& engine);
  ~ScriptedPlatform();
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  void AddTo(engine::ScenarioRunner& runner);

  nlohmann::json DumpAds() const;
  nlohmann::json DumpLeaderboard() const;

  ScriptedVideoAds& videoAds() { return video_; }
  ScriptedBannerAds& bannerAds() { return banner_; }
  ScriptedLeaderboards& leaderboards() { return leaderboards_; }
  ScriptedShareSheet& shareSheet() { return share_; }

 private:
  engine::Engine* engine_;
  ServiceQueue queue_;
  ScriptedVideoAds video_;
  ScriptedBannerAds banner_;
  ScriptedLeaderboards leaderboards_;
  ScriptedShareSheet share_;
};

}  // namespace vornhold::platform
