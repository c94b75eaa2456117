/*
 * Adds one to a running count for each buzz.
 */
#include "platform/RecordingVibration.h"

namespace vornhold::platform {

void RecordingVibration::Vibrate() {
  ++count_;
}

}  // namespace vornhold::platform
