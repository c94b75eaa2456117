/*
 * Counts the clear calls and keeps a growing list of scheduled requests, so a reader can tell what
 * was asked for and in which frame.
 */
#pragma once

#include <vector>

#include "platform/LocalNotifications.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// Records every call, for tests and the scenario dump.
class ScriptedNotifications : public LocalNotifications {
 public:
  struct Scheduled {
    NotificationRequest request;
    long long frame = 0;
  };

  explicit ScriptedNotifications(const engine::Engine& engine) : engine_(&engine) {}

  void ClearDisplayed() override { ++clears_; }
  void Schedule(const NotificationRequest& request) override;

  int clears() const { return clears_; }
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }

 private:
  // Not owned; it must stay valid for as long as Schedule may be called.
  const engine::Engine* engine_;
  int clears_ = 0;
  std::vector<Scheduled> scheduled_;
};

}  // namespace vornhold::platform
