#pragma once

#include <cstdint>

#include "platform/Vibration.h"

namespace vornhold::platform {

// Stands in for the motor in tests and headless runs: it only counts the
// buzzes, so a test or a scenario dump can read them back.
class RecordingVibration : public Vibration {
 public:
  void Vibrate() override;
  int32_t count() const { return count_; }
  void Reset() { count_ = 0; }

 private:
  int32_t count_ = 0;
};

}  // namespace vornhold::platform
