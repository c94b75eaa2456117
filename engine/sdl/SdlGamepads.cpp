/*
 * Translates SDL controller events into key and axis inputs on the engine's queue. Handle opens a
 * controller when it is announced and files it under its joystick instance id, which later button,
 * axis and removal events are looked up by. Each entry remembers the keys held and the last axis
 * values, and Close uses that record to queue the releases when the controller goes.
 */
#include "engine/sdl/SdlGamepads.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {

// Empty when SDL has no name for the button; Handle then swallows the event without queuing
// anything.
std::string ButtonName(Uint8 button) {
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? std::string("pad:") + name : std::string();
}

std::string AxisName(Uint8 axis) {
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
  return name ? std::string("pad:") + name : std::string();
}

}  // namespace

SdlGamepads::SdlGamepads() {
  // A failure here is not fatal. The flag makes the destructor quit the subsystem only if this
  // object started it.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!subsystem_) spdlog::info("No game controllers: {}", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // Controllers are closed while the subsystem is still up. No releases are queued here, since
  // there is no Input to send them to.
  for (auto& [instance, open] : open_) SDL_GameControllerClose(open.controller);
  open_.clear();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Close(int instance, Input& input) {
  auto it = open_.find(instance);
  if (it == open_.end()) return;
  // Releases are queued before the entry is erased, because the names live in it. Axes already at
  // rest need no extra event.
  for (const std::string& key : it->second.held) input.Queue(KeyInput{key, false});
  for (const auto& [axis, value] : it->second.axes)
    if (value != 0) input.Queue(AxisInput{axis, 0});
  SDL_GameControllerClose(it->second.controller);
  open_.erase(it);
}

bool SdlGamepads::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here, an instance id in every other event.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) {
        spdlog::warn("A game controller could not be opened: {}", SDL_GetError());
        return true;
      }
      const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (open_.contains(instance)) {
        SDL_GameControllerClose(controller);  // announced twice: SDL counts opens
        return true;
      }
      open_[instance] = Open{controller, {}, {}};
      const char* name = SDL_GameControllerName(controller);
      spdlog::info("Game controller connected: {}", name ? name : "(no name)");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // A controller that could not be opened has no entry, so its removal needs no work.
      if (open_.contains(event.cdevice.which)) {
        spdlog::info("Game controller disconnected");
        Close(event.cdevice.which, input);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = open_.find(event.cbutton.which);
      const std::string key = ButtonName(event.cbutton.button);
      if (it == open_.end() || key.empty()) return true;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      std::vector<std::string>& held = it->second.held;
      // Erasing first keeps a key in the list at most once, even if a press is reported twice, so
      // Close queues one release for it.
      std::erase(held, key);
      if (down) held.push_back(key);
      input.Queue(KeyInput{key, down});
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = open_.find(event.caxis.which);
      const std::string axis = AxisName(event.caxis.axis);
      if (it == open_.end() || axis.empty()) return true;
      // -32768 to 32767; a full push either way is 1.
      const float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
      // Kept so that Close knows which axes to return to 0.
      it->second.axes[axis] = value;
      input.Queue(AxisInput{axis, value});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
