#pragma once

#include <vector>

#include "engine/math/Vec.h"

namespace engine {

enum class Key { Escape, Space, Return, F11, F12 };

// Keyboard state as game code polls it. The Android back key arrives as
// Escape, which is the game's back key everywhere.
class Input {
 public:
  // Queued by the platform layer or a script; seen from the next tick.
  void QueueKeyDown(Key key) { queued_.push_back(key); }
  // True during the first step of the tick in which the key went down, so a
  // tick of two steps (time scale 2) does not see one press twice.
  bool GetKeyDown(Key key) const {
    for (Key k : down_)
      if (k == key) return true;
    return false;
  }
  Vec2 mousePosition{};  // last pointer position, screen pixels, y down

  void BeginTick() {
    down_.swap(queued_);
    queued_.clear();
  }
  void EndFirstStep() { down_.clear(); }

 private:
  std::vector<Key> queued_;
  std::vector<Key> down_;
};

}  // namespace engine
