#pragma once

#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Input;

// Game controllers through SDL's game controller API: every controller SDL
// knows a mapping for is opened as it is plugged in (those present at start
// arrive the same way) and closed as it is pulled out. Its buttons go into
// the input queue as keys named "pad:a", "pad:start", ... and its sticks and
// triggers as axes "pad:leftx", "pad:lefty", ... from -1 to 1. Several
// controllers play as one. A controller pulled out lets go of whatever it
// held, so no button stays down and no stick stays pushed.
class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // True when the event was a controller's; it is then dealt with.
  bool Handle(const SDL_Event& event, Input& input);
  size_t connected() const { return open_.size(); }

 private:
  struct Open {
    _SDL_GameController* controller;
    std::vector<std::string> held;
    std::map<std::string, float> axes;
  };
  void Close(int instance, Input& input);

  bool subsystem_ = false;
  std::map<int, Open> open_;  // by SDL's joystick instance id
};

}  // namespace engine
