/*
 * Copies the engine's queued input into journal lines and leaves the queues as they are. BeginTick
 * numbers the tick and must run before the tick empties them; EndTick counts towards the next
 * mark. Comparing tick_ with lastWritten_ shows whether quiet ticks still need one.
 */
#include "engine/journal/InputRecorder.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/journal/JournalWriter.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine::journal {

InputRecorder::InputRecorder(JournalWriter& writer, int64_t firstTick, WindowSize window,
                             int ticksPerSync)
    : writer_(&writer),
      tick_(firstTick - 1),
      lastWritten_(firstTick - 1),
      window_(window),
      ticksPerSync_(ticksPerSync < 1 ? 1 : ticksPerSync) {}

void InputRecorder::BeginTick(Engine& engine) {
  ++tick_;
  TickInput input;
  input.tick = tick_;
  const WindowSize window{engine.windowWidth(), engine.windowHeight()};
  if (window != window_) {
    input.window = window;
    window_ = window;
  }
  input.backKeys = engine.input().queuedBackKeys();
  input.keys = engine.input().queuedKeys();
  input.axes = engine.input().queuedAxes();
  input.pointers = engine.eventSystem().queued();
  // A quiet tick leaves lastWritten_ behind, and a later Mark covers the whole stretch with one
  // line.
  if (input.empty()) return;
  writer_->Add(InputLine(input));
  writer_->Write();
  lastWritten_ = tick_;
}

void InputRecorder::Mark() {
  if (tick_ > lastWritten_) {
    writer_->Add(MarkLine(tick_));
    lastWritten_ = tick_;
  }
}

void InputRecorder::AddLine(std::string_view line) {
  writer_->Add(line);
  // The line is taken to name tick_, so Mark adds no second line for that tick.
  lastWritten_ = tick_;
}

void InputRecorder::EndTick() {
  if (++ticksSinceMark_ < ticksPerSync_) return;
  Flush();
}

void InputRecorder::Flush() {
  ticksSinceMark_ = 0;
  Mark();
  writer_->Write();
  SyncAtMostOncePerSecond();
}

void InputRecorder::SyncAtMostOncePerSecond() {
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  // A negative lastSyncSeconds_ means no sync yet, so the first call goes through.
  if (lastSyncSeconds_ >= 0 && now - lastSyncSeconds_ < 1) return;
  lastSyncSeconds_ = now;
  writer_->Sync();
}

void InputRecorder::Sync() {
  ticksSinceMark_ = 0;
  Mark();
  writer_->Sync();
  lastSyncSeconds_ =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine::journal
