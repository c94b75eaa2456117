#pragma once

#include <filesystem>

#include "platform/CurlHttpsClient.h"
#include "platform/DesktopNotifications.h"
#include "platform/DesktopShareSheet.h"
#include "platform/PlayerPlatform.h"

namespace vornhold::platform {

// The services a desktop player uses, registered with the engine for as long as this lives:
// those of every player's platform (no ads, local leaderboards), a share sheet, HTTPS over
// libcurl and the desktop's notifications.
class DesktopPlatform : public PlayerPlatform {
 public:
  DesktopPlatform(engine::Engine& engine, const Settings& settings,
                  const std::filesystem::path& leaderboardFile);
  ~DesktopPlatform() override;

  CurlHttpsClient& https() { return https_; }

 private:
  DesktopShareSheet share_;
  CurlHttpsClient https_;
  DesktopNotifications notifications_;
};

}  // namespace vornhold::platform
