#pragma once

#include <string>

#include "engine/sdl/SdlWindow.h"

namespace engine {
class Engine;
}

namespace app {

struct WindowOptions {
  engine::WindowSettings window;
  bool sound = true;  // false: no device is opened, the game is silent
  // Smoke runs: quit after this many seconds (0: play until closed), first
  // writing the last frame to `finalScreenshot` when one is named.
  double quitAfterSeconds = 0;
  std::string finalScreenshot;
};

// Plays the engine in a window until it quits: simulation at the engine's
// fixed step, drawing once per displayed frame, sound when a device opens.
// The loaded scene is whatever the caller loaded. Returns the exit code.
int RunWindowed(engine::Engine& engine, const WindowOptions& options);

}  // namespace app
