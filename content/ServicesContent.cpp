/*
 * Creates the service objects a scene needs and fills in their identifiers from the player's
 * settings. The functions here read through one lookup, which falls back to default settings when
 * the engine has none registered, so callers needn't check. The service objects are made inactive,
 * filled, and switched on together at the end; the leaderboard and share components are added to
 * objects the caller owns.
 */
#include "content/ServicesContent.h"

#include "engine/loop/Engine.h"
#include "platform/Settings.h"
#include "services/BannerAdController.h"
#include "services/DataManager.h"
#include "services/LeaderboardController.h"
#include "services/ShareScreenShot.h"
#include "services/TimeManager.h"
#include "services/VideoAdManager.h"

namespace content {

namespace {

// A run without a settings file, or a test, plays with the defaults.
const vornhold::platform::Settings& SettingsOf(const engine::Engine& engine) {
  // Static, because the function returns a reference: the defaults have to live on after the call.
  static const vornhold::platform::Settings kDefaults;
  const auto* settings = engine.service<vornhold::platform::Settings>();
  return settings ? *settings : kDefaults;
}

}  // namespace

void AddServiceObjects(engine::Scene& scene) {
  const vornhold::platform::Settings& settings = SettingsOf(scene.engine());
  // Each object is filled in while inactive, so its creation handlers see the
  // identifiers even when it is added outside a scene load.
  auto make = [&scene](const char* name) -> engine::GameObject& {
    // Fields set between this and the activation at the end are in place before the object first
    // becomes active.
    engine::GameObject& object = scene.CreateObject(name);
    object.SetActive(false);
    return object;
  };
  engine::GameObject& videos = make("VideoAdManager");
  videos.AddComponent<vornhold::VideoAdManager>().gameID = settings.ads.gameId;
  engine::GameObject& banners = make("BannerAdController");
  auto& banner = banners.AddComponent<vornhold::BannerAdController>();
  banner.FullBannerID = settings.ads.interstitialUnit;
  banner.BannerID = settings.ads.bannerUnit;
  engine::GameObject& data = make("DataManager");
  data.AddComponent<vornhold::DataManager>();
  engine::GameObject& clock = make("TimeManager");
  clock.AddComponent<vornhold::TimeManager>()._url = settings.TimeEndpointUrl();
  // Activation waits until all four objects exist and are filled, then goes in the order listed. A
  // new service object must be added to this list, or it stays inactive.
  for (engine::GameObject* object : {&videos, &banners, &data, &clock}) object->SetActive(true);
}

vornhold::LeaderboardController& AddLeaderboardController(engine::GameObject& object) {
  // A reference into the settings, used just long enough to copy the identifiers into the
  // controller.
  const auto& ids = SettingsOf(object.engine()).leaderboards;
  auto& controller = object.AddComponent<vornhold::LeaderboardController>();
  controller.LEADERBOARD_WIN_HARD = ids.hardWins;
  controller.LEADERBOARD_WIN_MEDIUM = ids.mediumWins;
  controller.LEADERBOARD_WIN_EASY = ids.easyWins;
  controller.LEADERBOARD_LEVEL_UNLOCK = ids.levelUnlocks;
  controller.LEADERBOARD_VICTORY_TIMES = ids.victories;
  controller.LEADERBOARD_TOTAL_COINS = ids.totalCoins;
  return controller;
}

vornhold::ShareScreenShot& AddShareScreenShot(engine::GameObject& button) {
  auto& share = button.AddComponent<vornhold::ShareScreenShot>();
  // Read from the settings once, when the component is added; a later change of the settings
  // doesn't reach this button by itself.
  share.URLShare = SettingsOf(button.engine()).shareLink;
  return share;
}

}  // namespace content
