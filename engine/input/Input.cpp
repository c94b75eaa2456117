/*
 * Hands queued input to one tick and keeps held keys and sticks between ticks; BeginTick must run
 * before HandleTick.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::Held(const std::string& key) const {
  return std::find(held_.begin(), held_.end(), key) != held_.end();
}

void Input::BeginTick() {
  down_.swap(queued_);
  queued_.clear();
  tickKeys_.swap(queuedKeys_);
  queuedKeys_.clear();
  for (const KeyInput& k : tickKeys_) {
    // Erasing first keeps a key listed once when its down event repeats.
    std::erase(held_, k.key);
    if (k.down) held_.push_back(k.key);
  }
  for (const AxisInput& a : queuedAxes_) axes_[a.axis] = a.value;
  queuedAxes_.clear();
}

void Input::HandleTick() {
  if (handler_) handler_(tickKeys_);
}

}  // namespace engine
