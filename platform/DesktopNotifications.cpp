/*
 * Requests wait in a list until their due time, then go to libnotify. Schedule starts a poll that
 * posts itself again through the queue while anything waits and stops when the list is empty, so
 * an idle service costs nothing per frame. Shown notifications are kept by id, which lets a
 * repeated id update the one on screen and lets ClearDisplayed close them all.
 */
#include "platform/DesktopNotifications.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

namespace {

// The phone build's "app_icon" resource; the desktop shows the theme's game icon.
const char* IconOf(const NotificationRequest& request) {
  // Null means no icon. Otherwise the pointer may lead into the request's own string, so it is
  // good only while the request lives.
  if (request.largeIcon.empty()) return nullptr;
  return request.largeIcon == "app_icon" ? "applications-games" : request.largeIcon.c_str();
}

}  // namespace

// Held by a shared_ptr so that a posted poll can keep a weak reference and do nothing once the
// owner is gone.
struct DesktopNotifications::Impl : std::enable_shared_from_this<Impl> {
  struct Pending {
    NotificationRequest request;
    Clock::time_point due;
  };

  ServiceQueue* queue = nullptr;
  std::vector<Pending> pending;
  // Holds one GObject reference for each entry, released by ClearDisplayed or the destructor.
  std::map<int32_t, NotifyNotification*> shown;
  bool initTried = false;
  bool available = false;
  bool refusalLogged = false;
  bool pollPosted = false;

  ~Impl() {
    // Only the references are dropped; nothing here closes a notification still on screen. They go
    // before libnotify is shut down.
    for (auto& [id, n] : shown) g_object_unref(n);
    if (available) notify_uninit();
  }

  bool Ready() {
    // Tried once, at the first notification to show. A failure is remembered, so later requests
    // return quietly without another attempt.
    if (!initTried) {
      initTried = true;
      available = notify_init("Vornhold");
      if (!available) spdlog::info("No desktop notification service; notifications are off");
    }
    return available;
  }

  void Show(const NotificationRequest& request) {
    if (!Ready()) return;
    NotifyNotification* n = nullptr;
    if (auto it = shown.find(request.id); it != shown.end()) {
      n = it->second;
      notify_notification_update(n, request.title.c_str(), request.text.c_str(), IconOf(request));
    } else {
      n = notify_notification_new(request.title.c_str(), request.text.c_str(), IconOf(request));
    }
    notify_notification_set_app_name(n, "Vornhold");
    if (!request.sound)
      notify_notification_set_hint(n, "suppress-sound", g_variant_new_boolean(true));
    GError* error = nullptr;
    if (notify_notification_show(n, &error)) {
      // The map now owns the reference. For an updated notification this stores the same pointer
      // again.
      shown[request.id] = n;
      return;
    }
    if (!refusalLogged) {
      refusalLogged = true;
      spdlog::info("The desktop did not show a notification: {}",
                   error ? error->message : "no reason given");
    }
    if (error) g_error_free(error);
    // A new notification that failed has no owner, so it is released here. One already in the map
    // stays there for a later update.
    if (!shown.contains(request.id)) g_object_unref(n);
  }

  void ShowDue(Clock::time_point now) {
    std::vector<NotificationRequest> due;
    // Due requests are copied out and removed first, then shown in the order they were scheduled,
    // not by due time.
    std::erase_if(pending, [&](const Pending& p) {
      if (p.due > now) return false;
      due.push_back(p.request);
      return true;
    });
    for (const NotificationRequest& request : due) Show(request);
  }

  void SchedulePoll() {
    // At most one poll is queued: three Schedule calls in a frame still post one.
    if (pollPosted || pending.empty()) return;
    pollPosted = true;
    queue->Post([weak = weak_from_this()] {
      if (auto self = weak.lock()) {
        // Cleared before SchedulePoll, which would otherwise see a poll as still posted and end
        // the chain.
        self->pollPosted = false;
        self->ShowDue(Clock::now());
        self->SchedulePoll();
      }
    });
  }
};

DesktopNotifications::DesktopNotifications(ServiceQueue& queue) : impl_(std::make_shared<Impl>()) {
  impl_->queue = &queue;
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::ClearDisplayed() {
  for (auto& [id, n] : impl_->shown) {
    notify_notification_close(n, nullptr);
    g_object_unref(n);
  }
  impl_->shown.clear();
}

void DesktopNotifications::Schedule(const NotificationRequest& request) {
  // A waiting request with the same id is replaced, so its old due time no longer counts.
  std::erase_if(impl_->pending, [&](const Impl::Pending& p) { return p.request.id == request.id; });
  // A negative delay counts as 0. Even then the notification waits for a poll or a ShowDue call; a
  // delay of 1500 falls due 1.5 seconds from now.
  impl_->pending.push_back(
      {request, Clock::now() + std::chrono::milliseconds(std::max<int64_t>(0, request.delayMs))});
  impl_->SchedulePoll();
}

size_t DesktopNotifications::waiting() const {
  return impl_->pending.size();
}

void DesktopNotifications::ShowDue(Clock::time_point now) {
  impl_->ShowDue(now);
}

}  // namespace vornhold::platform
