#pragma once

#include <cstdint>

#include "engine/journal/JournalFormat.h"

namespace engine {
class Engine;
}

namespace engine::journal {

class JournalWriter;

// Writes each tick's input to a journal as it reaches the engine: the keys that went down, the
// pointer events in their order and a change of the window's size. A tick with input is handed
// to the file at once, so a killed game loses only ticks in which nothing happened; once a
// second of ticks (and at each Flush) a mark says how far the game got. The file is synced to
// the disk at most once a second of real time, however fast the ticks run, and at every Sync.
//
// The owner calls BeginTick where the tick's input is gathered (TickObserver::OnTickInput) and
// EndTick after the tick (OnTickEnd).
class InputRecorder {
 public:
  // `firstTick`: the number of the next tick (0 for a new journal, one past its last tick when
  // going on with an old one); `window`: the size the journal last knew.
  InputRecorder(JournalWriter& writer, int64_t firstTick, WindowSize window, int ticksPerSync);

  void BeginTick(Engine& engine);
  void EndTick();
  // Marks the tick that has just run and hands the journal to the file (a wave begins).
  void Flush();
  // The same, and onto the disk now (the level is over, the game closes).
  void Sync();
  // A line about the tick that began last (an outcome, the end), written at the next sync.
  void AddLine(std::string_view line);

  // The tick that began last; -1 before the first.
  int64_t tick() const { return tick_; }
  JournalWriter& writer() { return *writer_; }

 private:
  void Mark();
  void SyncAtMostOncePerSecond();

  JournalWriter* writer_;
  int64_t tick_;
  int64_t lastWritten_;  // the last tick a line names
  WindowSize window_;
  int ticksPerSync_;
  int ticksSinceMark_ = 0;
  double lastSyncSeconds_ = -1;  // on the steady clock
};

}  // namespace engine::journal
