#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Vec.h"

union SDL_Event;

namespace engine {

class Engine;

// Turns SDL's mouse, touch, wheel and key events into the engine's pointer
// input and named keys (the window keeps F11, Alt+Enter and F12). The mouse is pointer 0 and each
// finger gets its own id from 1, so two-finger touches don't mix. The left mouse button is the
// finger; the other buttons are ignored.
class SdlInput {
 public:
  struct Result {
    bool quit = false;
    bool toggleFullscreen = false;
    bool screenshot = false;
    bool resized = false;
    // The platform is about to put the game in the background, or the window was minimised:
    // the last moment a save is sure to run.
    bool background = false;
  };

  // SDL synthesises mouse events from touches and touches from the mouse;
  // both must be off or one tap would arrive twice.
  static void ConfigureHints();

  // `pixelsPerPoint`: window points to drawable pixels (high-DPI screens).
  Result Handle(const SDL_Event& event, Engine& engine, Vec2 pixelsPerPoint);

  // The engine's name of an SDL key code (KeyNames.h); SDL's own name, lower
  // case and without spaces, for the keys that list does not name.
  static std::string KeyName(int keycode);

 private:
  int FingerId(int64_t finger);
  std::map<int64_t, int> fingers_;
  bool mouseDown_ = false;
};

}  // namespace engine
