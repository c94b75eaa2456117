/*
 * Registers the browser's services with the engine as pointers to this object's own members, and
 * withdraws them in the destructor. OpenPlayerPlatform is how the rest of the program obtains it,
 * seen only as a PlayerPlatform.
 */
#include "platform/web/WebPlatform.h"

#include "engine/loop/Engine.h"

namespace vornhold::platform {

WebPlatform::WebPlatform(engine::Engine& engine, const Settings& settings,
                         const std::filesystem::path& leaderboardFile)
    : PlayerPlatform(engine, settings, leaderboardFile), share_(engine), https_(queue()) {
  engine.SetService<ShareSheet>(&share_);
  engine.SetService<Clipboard>(&clipboard_);
  engine.SetService<Vibration>(&vibration_);
  engine.SetService<HttpsClient>(&https_);
  engine.SetService<LocalNotifications>(&notifications_);
}

std::unique_ptr<PlayerPlatform> OpenPlayerPlatform(engine::Engine& engine, const Settings& settings,
                                                   const std::filesystem::path& leaderboardFile) {
  return std::make_unique<WebPlatform>(engine, settings, leaderboardFile);
}

WebPlatform::~WebPlatform() {
  // Cleared here, while the members still exist: they are destroyed after this body, and the
  // engine would otherwise keep dangling pointers.
  engine().SetService<ShareSheet>(nullptr);
  engine().SetService<Clipboard>(nullptr);
  engine().SetService<Vibration>(nullptr);
  engine().SetService<HttpsClient>(nullptr);
  engine().SetService<LocalNotifications>(nullptr);
}

}  // namespace vornhold::platform
