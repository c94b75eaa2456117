/*
 * Drains the queue on each update until Detach clears the pointer.
 */
#include "platform/ServicePump.h"

#include "platform/ServiceQueue.h"

namespace vornhold::platform {

void ServicePump::Update() {
  if (queue_) queue_->Drain();
}

}  // namespace vornhold::platform
