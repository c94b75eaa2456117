#pragma once

#include <string_view>

namespace engine {

class Engine;

// Watches the loop at the three points where a recording of the player's input, or a replay of
// one, must act. Observers are called in the order they were added.
class TickObserver {
 public:
  virtual ~TickObserver() = default;
  // The tick is about to take its input: the keys, sticks and pointer events queued since the
  // last tick (Input and EventSystem hold them). A recorder reads them here; a replay puts its own
  // in their place.
  virtual void OnTickInput(Engine& /*engine*/) {}
  // A scene is about to be built: the old active scene is gone, nothing of the new one exists.
  // What the new scene reads as it is built (the store, the random source, the clock) can be
  // captured or set here.
  virtual void OnSceneBuild(Engine& /*engine*/, std::string_view /*name*/, int /*buildIndex*/) {}
  // The tick's last step has run.
  virtual void OnTickEnd(Engine& /*engine*/) {}
};

}  // namespace engine
