/*
 * Schedules notifications with JavaScript timers and keeps both the timers and the notifications
 * shown in one object on the page's Module. Scheduling an id again replaces its waiting timer.
 * Permission is requested when scheduling but checked when the timer fires, so an answer given in
 * between still counts.
 */
#include "platform/web/WebNotifications.h"

#include <emscripten.h>

#include <algorithm>

// The page keeps the timers and the notifications shown, by id, in Module.vhNotifications.
// clang-format off
EM_JS(void, vh_notify_schedule, (int id, double delayMs, const char* title, const char* text), {
  if (typeof Notification === "undefined") return;
  const state = Module.vhNotifications || (Module.vhNotifications = {timers: {}, shown: {}});
  const heading = UTF8ToString(title);
  const body = UTF8ToString(text);
  clearTimeout(state.timers[id]);
  const show = () => {
    delete state.timers[id];
    if (Notification.permission !== "granted") return;
    if (state.shown[id]) state.shown[id].close();
    state.shown[id] = new Notification(heading, {body: body, tag: "vornhold-" + id});
  };
  state.timers[id] = setTimeout(show, Math.max(0, delayMs));
  if (Notification.permission === "default") Notification.requestPermission().catch(() => {});
});

// Closes what is on display and forgets it; timers still waiting are untouched.
EM_JS(void, vh_notify_clear_shown, (), {
  const state = Module.vhNotifications;
  if (!state) return;
  for (const id in state.shown) state.shown[id].close();
  state.shown = {};
});

// The counterpart for timers: what is already on display stays.
EM_JS(void, vh_notify_cancel_all, (), {
  const state = Module.vhNotifications;
  if (!state) return;
  for (const id in state.timers) clearTimeout(state.timers[id]);
  state.timers = {};
});
// clang-format on

namespace vornhold::platform {

WebNotifications::~WebNotifications() {
  vh_notify_cancel_all();
}

void WebNotifications::ClearDisplayed() {
  vh_notify_clear_shown();
}

void WebNotifications::Schedule(const NotificationRequest& request) {
  // The delay crosses to JavaScript as a double, which holds whole milliseconds exactly up to
  // 2^53. A time already past, say -500, becomes 0.
  vh_notify_schedule(request.id, static_cast<double>(std::max<int64_t>(0, request.delayMs)),
                     request.title.c_str(), request.text.c_str());
}

}  // namespace vornhold::platform
