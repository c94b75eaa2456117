/*
 * Registers the desktop bonus, banner and leaderboard services with the engine under their general
 * interfaces, and withdraws them on destruction. The engine receives pointers to members, so it
 * must outlive this object.
 */
#include "platform/PlayerPlatform.h"

#include "engine/loop/Engine.h"

namespace vornhold::platform {

PlayerPlatform::PlayerPlatform(engine::Engine& engine, const Settings& settings,
                               const std::filesystem::path& leaderboardFile)
    : engine_(&engine),
      queue_(engine),
      bonus_(queue_),
      banner_(queue_),
      leaderboards_(queue_, DesktopLeaderboards::GameBoards(settings, leaderboardFile)) {
  engine.SetService<RewardedVideoAds>(&bonus_);
  engine.SetService<BannerAds>(&banner_);
  engine.SetService<Leaderboards>(&leaderboards_);
}

// Cleared before the members go, so the engine keeps no pointer to them.
PlayerPlatform::~PlayerPlatform() {
  engine_->SetService<RewardedVideoAds>(nullptr);
  engine_->SetService<BannerAds>(nullptr);
  engine_->SetService<Leaderboards>(nullptr);
}

}  // namespace vornhold::platform
