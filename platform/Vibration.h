#pragma once

namespace vornhold::platform {

// The device's vibration motor. The game only ever asks for one short buzz;
// how long and how strong it is belongs to the device layer.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Vibrate() = 0;
};

}  // namespace vornhold::platform
