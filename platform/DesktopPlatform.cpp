#include "platform/DesktopPlatform.h"

#include "engine/loop/Engine.h"
#include "platform/Settings.h"

namespace vornhold::platform {

namespace {

DesktopLeaderboards::Def BoardsOf(const Settings& settings, const std::filesystem::path& file) {
  const Settings::Leaderboards& ids = settings.leaderboards;
  DesktopLeaderboards::Def def;
  def.file = file;
  def.boards = {{ids.hardWins, "Hard wins"},  {ids.mediumWins, "Medium wins"},
                {ids.easyWins, "Easy wins"},  {ids.levelUnlocks, "Level unlocks"},
                {ids.victories, "Victories"}, {ids.totalCoins, "Total coins"}};
  return def;
}

}  // namespace

DesktopPlatform::DesktopPlatform(engine::Engine& engine, const Settings& settings,
                                 const std::filesystem::path& leaderboardFile)
    : engine_(&engine),
      queue_(engine),
      bonus_(queue_),
      banner_(queue_),
      leaderboards_(queue_, BoardsOf(settings, leaderboardFile)),
      share_(engine),
      https_(queue_, {.caFile = settings.timeServerCaFile}),
      notifications_(queue_) {
  engine.SetService<RewardedVideoAds>(&bonus_);
  engine.SetService<BannerAds>(&banner_);
  engine.SetService<Leaderboards>(&leaderboards_);
  engine.SetService<ShareSheet>(&share_);
  engine.SetService<HttpsClient>(&https_);
  engine.SetService<LocalNotifications>(&notifications_);
}

DesktopPlatform::~DesktopPlatform() {
  engine_->SetService<RewardedVideoAds>(nullptr);
  engine_->SetService<BannerAds>(nullptr);
  engine_->SetService<Leaderboards>(nullptr);
  engine_->SetService<ShareSheet>(nullptr);
  engine_->SetService<HttpsClient>(nullptr);
  engine_->SetService<LocalNotifications>(nullptr);
}

}  // namespace vornhold::platform
