/*
 * Checks the list of waiting notifications when showing one cannot succeed. Schedule adds a
 * request, a frame or a direct ShowDue call takes out those that have fallen due, and waiting()
 * counts the rest. A request has to leave the list even though its display fails, or it would be
 * tried again and again.
 */
#include "platform/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/loop/Engine.h"
#include "platform/ServiceQueue.h"

namespace {

using vornhold::platform::DesktopNotifications;
using vornhold::platform::NotificationRequest;

// A desktop without a notification service: a session bus address that
// leads nowhere, so nothing is started on the machine running the tests.
class NoNotificationDaemon : public ::testing::Test {
 protected:
  NoNotificationDaemon() {
    const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied before setenv, which may invalidate the pointer from getenv. The flag
    // tells an unset variable from an empty one, so the destructor can restore either.
    saved_ = before ? before : "";
    hadOne_ = before != nullptr;
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vornhold-test-bus", 1);
  }
  ~NoNotificationDaemon() override {
    if (hadOne_) {
      setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
    } else {
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
  }
  static NotificationRequest Gift(int64_t delayMs) {
    NotificationRequest r;
    r.id = 1;
    r.delayMs = delayMs;
    r.title = "Your gift is ready to be opened";
    r.text = "Tap to claim awesome gift";
    r.largeIcon = "app_icon";
    return r;
  }

  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};

 private:
  std::string saved_;
  bool hadOne_ = false;
};

TEST_F(NoNotificationDaemon, ANotificationFallingDueFailsQuietly) {
  DesktopNotifications notifications(queue);
  notifications.ClearDisplayed();
  notifications.Schedule(Gift(0));
  EXPECT_EQ(notifications.waiting(), 1u);
  engine.RunTicks(3);
  EXPECT_EQ(notifications.waiting(), 0u);
  // The second round shows that a failed display does not stop later requests from being taken and
  // worked off.
  notifications.ClearDisplayed();
  notifications.Schedule(Gift(0));
  engine.RunTicks(3);
  EXPECT_EQ(notifications.waiting(), 0u);
}

TEST_F(NoNotificationDaemon, ALaterRequestUnderTheSameIdReplacesTheWaitingOne) {
  DesktopNotifications notifications(queue);
  // 900000 ms is 15 minutes, far beyond the three frames run here. ShowDue is then handed later
  // moments to compare with, which takes the place of a real wait.
  notifications.Schedule(Gift(900000));
  notifications.Schedule(Gift(900000));
  engine.RunTicks(3);
  EXPECT_EQ(notifications.waiting(), 1u);
  // Due in 15 minutes: still waiting a minute from now, shown (and refused) after.
  notifications.ShowDue(DesktopNotifications::Clock::now() + std::chrono::minutes(1));
  EXPECT_EQ(notifications.waiting(), 1u);
  notifications.ShowDue(DesktopNotifications::Clock::now() + std::chrono::minutes(16));
  EXPECT_EQ(notifications.waiting(), 0u);
}

}  // namespace
