#pragma once

#include "platform/Vibration.h"

namespace engine {
class Engine;
}

namespace app {

// The game's vibration on the window build: SDL's haptic device when the
// window layer found one, nothing otherwise. Looked up at each buzz, since
// the window registers its haptic service only once it opens.
class DeviceVibration : public vornhold::platform::Vibration {
 public:
  explicit DeviceVibration(engine::Engine& engine) : engine_(&engine) {}
  void Vibrate() override;

 private:
  engine::Engine* engine_;
};

}  // namespace app
