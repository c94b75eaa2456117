#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/sdl/SdlWindow.h"

namespace engine {
class Engine;
}

namespace app {

struct WindowOptions {
  engine::WindowSettings window;
  std::string program = "vornhold";  // as the player typed it, for messages
  engine::Bitmap icon;               // the window's icon; none when empty
  bool sound = true;                 // false: no device is opened, the game is silent
  // Smoke runs: quit after this many seconds (0: play until closed), first
  // writing the last frame to `finalScreenshot` when one is named.
  double quitAfterSeconds = 0;
  std::string finalScreenshot;
  // Print how long the process took to show its first frame and, at the
  // end, its peak memory (for measured runs; the figures also go to the log).
  bool measure = false;
  // Runs once the window and the sound device are open, before the first
  // frame: building the first scene here lets the window open while the
  // workers are still synthesising what that scene asks for.
  std::function<void()> onOpen;
  // Runs after a step that loaded another scene, before that scene is drawn.
  std::function<void()> onSceneLoaded;
  // Runs once the first frame is shown: work the title does not need.
  std::function<void()> onFirstFrame;
  // Runs after every frame shown.
  std::function<void()> onFrameShown;
  // Whether a replay is being watched, and how fast. While one is, the game keeps the screen
  // size it was played on (the window shows it scaled) and runs `speed` ticks per tick of real
  // time.
  struct Replay {
    bool watching = false;
    int speed = 1;
  };
  std::function<Replay()> replay;
};

// Whether the environment names a display for the window: $DISPLAY, $WAYLAND_DISPLAY, or a video
// driver chosen by hand in $SDL_VIDEODRIVER (kmsdrm on a console, offscreen on purpose). In the
// browser the page's canvas always is one.
bool DisplayNamed();
// Tells the player there is no display to open the window on, and the ways round it.
void TellNoDisplay(std::ostream& out, const char* program);

// Seconds since this process started (from the kernel's record of its start,
// so dynamic loading before main counts too).
double ProcessAgeSeconds();
// The process's peak resident memory in MiB (VmHWM), 0 where unknown.
double PeakResidentMiB();
// Processor seconds used by every thread of this process so far (the GL rasteriser's too).
double ProcessCpuSeconds();

// Plays the engine in a window until it quits: simulation at the engine's
// fixed step, drawing once per displayed frame, sound when a device opens.
// The loaded scene is whatever the caller loaded (or `onOpen` loads).
// Returns the exit code.
int RunWindowed(engine::Engine& engine, const WindowOptions& options);

}  // namespace app
