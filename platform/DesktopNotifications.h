#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/LocalNotifications.h"

namespace vornhold::platform {

class ServiceQueue;

// Local notifications on the desktop's notification service (libnotify).
// A scheduled notification is shown when it falls due while the game runs;
// one still waiting when the game closes is dropped. Without a notification
// service (no session bus, no daemon) nothing is shown and nothing fails:
// the first refusal is logged once.
class DesktopNotifications : public LocalNotifications {
 public:
  using Clock = std::chrono::steady_clock;

  explicit DesktopNotifications(ServiceQueue& queue);
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  void ClearDisplayed() override;
  void Schedule(const NotificationRequest& request) override;

  size_t waiting() const;
  // Shows what has fallen due by `now`; the service calls it every frame.
  void ShowDue(Clock::time_point now);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace vornhold::platform
