/*
 * Swaps live input for recorded input just before a tick takes its queues. PlayTick must run once
 * per tick, from tick 0, because next_ counts its calls and is matched against the recorded ticks.
 */
#include "engine/journal/InputPlayback.h"

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine::journal {

InputPlayback::InputPlayback(Journal journal) : journal_(std::move(journal)) {}

LiveInput TakeQueuedInput(Engine& engine) {
  LiveInput live;
  Input& input = engine.input();
  live.backKeys = input.queuedBackKeys();
  live.keys = input.queuedKeys();
  live.axes = input.queuedAxes();
  input.ClearQueued();
  live.pointers = engine.eventSystem().TakeQueued();
  return live;
}

LiveInput InputPlayback::PlayTick(Engine& engine) {
  LiveInput live = TakeQueuedInput(engine);
  // Ticks without input have no entry, so input_ moves only on a match: with entries for ticks 3
  // and 7, ticks 4 to 6 play empty queues.
  if (input_ < journal_.inputs.size() && journal_.inputs[input_].tick == next_) {
    const TickInput& recorded = journal_.inputs[input_++];
    if (recorded.window) engine.SetWindowSize(recorded.window->width, recorded.window->height);
    Input& input = engine.input();
    for (Key key : recorded.backKeys) input.QueueKeyDown(key);
    for (const KeyInput& key : recorded.keys) input.Queue(key);
    for (const AxisInput& axis : recorded.axes) input.Queue(axis);
    for (const PointerInput& p : recorded.pointers) engine.eventSystem().Queue(p);
  }
  ++next_;
  return live;
}

}  // namespace engine::journal
