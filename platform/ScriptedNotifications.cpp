/*
 * Stamps each scheduled request with the engine's current frame count and appends it.
 */
#include "platform/ScriptedNotifications.h"

#include "engine/loop/Engine.h"

namespace vornhold::platform {

void ScriptedNotifications::Schedule(const NotificationRequest& request) {
  scheduled_.push_back({request, engine_->time().frameCount});
}

}  // namespace vornhold::platform
