#pragma once

#include "engine/scene/Component.h"

namespace vornhold::platform {

class ServiceQueue;

// Hands the services' queued answers to the game once per frame.
class ServicePump : public engine::Component {
  VH_COMPONENT(ServicePump)
 public:
  explicit ServicePump(ServiceQueue& queue) : queue_(&queue) {}
  void Detach() { queue_ = nullptr; }

 protected:
  void Update() override;

 private:
  ServiceQueue* queue_;
};

}  // namespace vornhold::platform
