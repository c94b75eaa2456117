#pragma once

#include "app/LevelJournal.h"

namespace vornhold::platform {
class KeyActions;
}

namespace app {

// The key layer as a level's journal keeps it: its bindings (a replay plays the recorded keys
// with the actions they had) and the state it carries between ticks (the pick, the controller's
// cursor, the mouse it last saw). Registered for as long as this lives.
class KeysPart {
 public:
  KeysPart(LevelJournal& journal, vornhold::platform::KeyActions& keys);
  ~KeysPart();
  KeysPart(const KeysPart&) = delete;
  KeysPart& operator=(const KeysPart&) = delete;

 private:
  LevelJournal& journal_;
};

}  // namespace app
