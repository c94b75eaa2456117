#pragma once

#include "platform/LocalNotifications.h"

namespace vornhold::platform {

// Local notifications through the browser's Notification API, as far as the browser allows: a
// scheduled one is shown when it falls due while the page is open (a closed page shows nothing),
// and only once the player has let the page notify; the first schedule asks for that. Without the
// API or the permission nothing is shown and nothing fails.
class WebNotifications : public LocalNotifications {
 public:
  WebNotifications() = default;
  ~WebNotifications() override;
  WebNotifications(const WebNotifications&) = delete;
  WebNotifications& operator=(const WebNotifications&) = delete;

  void ClearDisplayed() override;
  void Schedule(const NotificationRequest& request) override;
};

}  // namespace vornhold::platform
