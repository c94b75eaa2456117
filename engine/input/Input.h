#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

enum class Key { Escape };

// A key or a controller button going down or up, by its name (KeyNames.h):
// "u", "1", "f1", "space", "escape", "left" for keys, "pad:a", "pad:start",
// "pad:leftshoulder" for a controller's buttons.
struct KeyInput {
  std::string key;
  bool down = true;
};

// A controller's stick or trigger: "pad:leftx", "pad:lefty", ... from -1 to
// 1 (y positive down), held until the next one for the same axis.
struct AxisInput {
  std::string axis;
  float value = 0;
};

// Keyboard and controller input. Everything the keyboard and a controller
// do enters through Queue: the platform layer and scripts put it there, and
// it is taken at the start of the next tick, where the tick handler (the
// game's key and controller layer) sees the tick's keys and the sticks as
// they stand. A recording of the queue with tick numbers is the whole of it.
//
// The back key is the one key the engine itself knows: the layer raises it
// (PressBack) for whatever key the player has for "back", and scenes poll it
// with GetKeyDown(Key::Escape). The Android back key is the same key.
class Input {
 public:
  using TickHandler = std::function<void(const std::vector<KeyInput>& keys)>;

  void Queue(KeyInput key) { queuedKeys_.push_back(std::move(key)); }
  void Queue(AxisInput axis) { queuedAxes_.push_back(std::move(axis)); }

  // The back key this tick, as a layer or a test raises it; seen from the next step.
  void QueueKeyDown(Key key) { queued_.push_back(key); }
  void PressBack() { down_.push_back(Key::Escape); }
  // True during the first step of the tick in which the key went down, so a
  // tick of two steps (time scale 2) does not see one press twice.
  bool GetKeyDown(Key key) const {
    for (Key k : down_)
      if (k == key) return true;
    return false;
  }
  Vec2 mousePosition{};  // last pointer position, screen pixels, y down

  // Where a stick stands now, 0 when it never moved.
  float Axis(const std::string& axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0 : it->second;
  }
  // Keys and buttons held down now.
  bool Held(const std::string& key) const;

  void SetTickHandler(TickHandler handler) { handler_ = std::move(handler); }
  // While set, the game's key layer offers it every key pressed before doing
  // anything else with it (a text being typed); a key it takes does nothing
  // more.
  std::function<bool(const KeyInput&)> textSink;

  // What the next tick will take (see BeginTick): an input journal reads it there, and a replay
  // puts the recorded input in its place.
  const std::vector<Key>& queuedBackKeys() const { return queued_; }
  const std::vector<KeyInput>& queuedKeys() const { return queuedKeys_; }
  const std::vector<AxisInput>& queuedAxes() const { return queuedAxes_; }
  void ClearQueued() {
    queued_.clear();
    queuedKeys_.clear();
    queuedAxes_.clear();
  }
  // What the tick handler works from besides the tick's keys: the keys held and the sticks as
  // they stand. A level built again from a recording starts from the same.
  const std::vector<std::string>& heldKeys() const { return held_; }
  const std::map<std::string, float>& axes() const { return axes_; }
  void SetHeldAndAxes(std::vector<std::string> held, std::map<std::string, float> axes) {
    held_ = std::move(held);
    axes_ = std::move(axes);
  }

  void BeginTick();
  // Runs the tick handler with this tick's keys (after the pointer events).
  void HandleTick();
  void EndFirstStep() { down_.clear(); }

 private:
  std::vector<Key> queued_;
  std::vector<Key> down_;
  std::vector<KeyInput> queuedKeys_;
  std::vector<KeyInput> tickKeys_;
  std::vector<AxisInput> queuedAxes_;
  std::map<std::string, float> axes_;
  std::vector<std::string> held_;
  TickHandler handler_;
};

}  // namespace engine
