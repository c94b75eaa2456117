/*
 * Turns a vibration request into a haptic rumble, or quietly into nothing.
 */
#include "app/DeviceVibration.h"

#include "engine/loop/Engine.h"
#include "engine/sdl/SdlHaptic.h"

namespace app {

void DeviceVibration::Vibrate() {
  if (auto* haptic = engine_->service<engine::SdlHaptic>(); haptic && haptic->available())
    haptic->Rumble();
}

}  // namespace app
