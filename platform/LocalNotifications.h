#pragma once

#include <cstdint>
#include <string>

namespace vornhold::platform {

// One local notification as the game asks for it. Fields the desktop cannot
// show (colour, light, vibration, channel) are kept for phone-like services
// and for the record of a test.
struct NotificationRequest {
  int32_t id = 0;
  int64_t delayMs = 0;  // from the moment it is scheduled
  std::string title;
  std::string text;
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string largeIcon;
  std::string customSound;  // empty: the default sound
  std::string channel = "default";
  // Action buttons are not used by the game, so the request has none.
};

// The local notification service: notifications shown later by the system,
// even while the game is not in front.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // Removes the notifications already shown; scheduled ones stay scheduled.
  virtual void ClearDisplayed() = 0;
  // A request with the id of one still waiting replaces it.
  virtual void Schedule(const NotificationRequest& request) = 0;
};

}  // namespace vornhold::platform
