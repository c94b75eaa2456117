#pragma once

#include <filesystem>

#include "platform/PlayerPlatform.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebHttpsClient.h"
#include "platform/web/WebNotifications.h"
#include "platform/web/WebShareSheet.h"

namespace vornhold::platform {

// The services a player in the browser uses, registered with the engine for as long as this
// lives: those of every player's platform (no ads, local leaderboards, kept in the page's
// storage), the browser's share sheet, clipboard, vibration and notifications, and a
// same-origin fetch for the time.
class WebPlatform : public PlayerPlatform {
 public:
  WebPlatform(engine::Engine& engine, const Settings& settings,
              const std::filesystem::path& leaderboardFile);
  ~WebPlatform() override;

 private:
  WebShareSheet share_;
  WebClipboard clipboard_;
  WebVibration vibration_;
  WebHttpsClient https_;
  WebNotifications notifications_;
};

}  // namespace vornhold::platform
