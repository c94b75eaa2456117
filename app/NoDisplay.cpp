// Compiled for the desktop and the browser alike: main asks before it opens anything.
#include <cstdlib>
#include <ostream>

#include "app/Window.h"

namespace app {

bool DisplayNamed() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
#endif
}

void TellNoDisplay(std::ostream& out, const char* program) {
  out << program << ": no display to open the window on: DISPLAY and WAYLAND_DISPLAY are unset,\n"
      << "or the display they name cannot be opened. Start the game from a desktop session, or\n"
      << "on a machine without a screen play it on a virtual one (Debian's package xvfb):\n"
      << "  xvfb-run -a " << program << "\n"
      << "or run it with no window at all: " << program << " --headless --script FILE\n";
}

}  // namespace app
