#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjectDB.h"

namespace engine {
class GameObject;
}

namespace vornhold {

// A multicast callback taking the enemy's object, the way towers and area
// projectiles hear that an enemy in their range is gone. Each handler is
// keyed by the component that added it, so that component can take it off
// again when the enemy leaves its range; a handler whose owner no longer
// exists is skipped rather than called into a dead object.
class EnemyDelegate {
 public:
  using Handler = std::function<void(engine::GameObject& enemy)>;

  // Adding twice registers twice, and each Remove takes one off (the last).
  void Add(engine::ObjectId owner, Handler handler);
  void Remove(engine::ObjectId owner);
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  // Calls the handlers in the order they were added, over the list as it
  // stood when the call began.
  void Invoke(engine::GameObject& enemy) const;

 private:
  struct Entry {
    engine::ObjectId owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace vornhold
