#pragma once

#include <cstdint>
#include <vector>

#include "engine/journal/JournalFormat.h"

namespace engine {
class Engine;
}

namespace engine::journal {

// What the player did while a journal played: it never reaches the game, but a viewer may act
// on it.
struct LiveInput {
  std::vector<Key> backKeys;
  std::vector<KeyInput> keys;
  std::vector<AxisInput> axes;
  std::vector<PointerInput> pointers;
};

// Takes every queued input out of the engine, as it stands before a tick takes it.
LiveInput TakeQueuedInput(Engine& engine);

// Plays a journal's input back into the engine, tick by tick, where the live input would have
// entered (TickObserver::OnTickInput, before the tick takes its input): the recorded window
// size, keys, sticks and pointer events take the place of whatever the platform queued.
class InputPlayback {
 public:
  explicit InputPlayback(Journal journal);

  // Puts tick `tick()`'s recorded input in place and moves on; returns the live input it took out.
  LiveInput PlayTick(Engine& engine);

  // Every tick the journal knows of has been played.
  bool done() const { return next_ > journal_.lastTick; }
  // The next tick to play.
  int64_t next() const { return next_; }
  const Journal& journal() const { return journal_; }

 private:
  Journal journal_;
  int64_t next_ = 0;
  size_t input_ = 0;  // the next entry of journal_.inputs
};

}  // namespace engine::journal
