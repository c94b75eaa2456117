#pragma once

struct _SDL_Haptic;

namespace engine {

// The device's rumble motor, when SDL finds one; without one every call does
// nothing, which is what a desktop without a pad should do.
class SdlHaptic {
 public:
  SdlHaptic();
  ~SdlHaptic();
  SdlHaptic(const SdlHaptic&) = delete;
  SdlHaptic& operator=(const SdlHaptic&) = delete;

  bool available() const { return haptic_ != nullptr; }
  void Rumble(float strength = 0.75f, unsigned milliseconds = 250);

 private:
  _SDL_Haptic* haptic_ = nullptr;
  bool subsystem_ = false;
};

}  // namespace engine
