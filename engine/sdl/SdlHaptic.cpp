/*
 * Opens the first haptic device for simple rumble and closes it again at the end.
 */
#include "engine/sdl/SdlHaptic.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

SdlHaptic::SdlHaptic() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_ || SDL_NumHaptics() < 1) return;
  haptic_ = SDL_HapticOpen(0);
  // A device that can't rumble is dropped, so a non-null haptic_ is ready to play.
  if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
  if (haptic_) spdlog::info("vibration on {}", SDL_HapticName(0));
}

SdlHaptic::~SdlHaptic() {
  if (haptic_) SDL_HapticClose(haptic_);
  // SDL counts subsystem starts, so a failed start must not be matched by a quit.
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptic::Rumble(float strength, unsigned milliseconds) {
  if (haptic_) SDL_HapticRumblePlay(haptic_, strength, milliseconds);
}

}  // namespace engine
