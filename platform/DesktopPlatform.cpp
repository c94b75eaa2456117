/*
 * Adds the desktop's share sheet, HTTPS client and notifications to the player platform and
 * registers them with the engine under their interface types. The engine is given plain pointers
 * to members, so they are withdrawn again on destruction.
 */
#include "platform/DesktopPlatform.h"

#include "engine/loop/Engine.h"
#include "platform/Settings.h"

namespace vornhold::platform {

DesktopPlatform::DesktopPlatform(engine::Engine& engine, const Settings& settings,
                                 const std::filesystem::path& leaderboardFile)
    : PlayerPlatform(engine, settings, leaderboardFile),
      share_(engine),
      https_(queue(), {.caFile = settings.timeServerCaFile, .caPem = settings.timeServerCa}),
      notifications_(queue()) {
  engine.SetService<ShareSheet>(&share_);
  engine.SetService<HttpsClient>(&https_);
  engine.SetService<LocalNotifications>(&notifications_);
}

std::unique_ptr<PlayerPlatform> OpenPlayerPlatform(engine::Engine& engine, const Settings& settings,
                                                   const std::filesystem::path& leaderboardFile) {
  return std::make_unique<DesktopPlatform>(engine, settings, leaderboardFile);
}

// This body runs before the members are destroyed, so the engine is not left holding a pointer to
// a dead service.
DesktopPlatform::~DesktopPlatform() {
  engine().SetService<ShareSheet>(nullptr);
  engine().SetService<HttpsClient>(nullptr);
  engine().SetService<LocalNotifications>(nullptr);
}

}  // namespace vornhold::platform
