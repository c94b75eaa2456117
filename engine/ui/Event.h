#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Invoke runs over
// the list as it stood when it began, so a listener that adds listeners or
// clears the list does not change the call in progress: listeners added
// during an Invoke run from the next one.
template <class... A>
class Event {
 public:
  using Listener = std::function<void(A...)>;

  void AddListener(Listener listener) {
    // Copy on write: a running Invoke keeps its own snapshot alive.
    auto next = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    next->push_back(std::move(listener));
    listeners_ = std::move(next);
  }
  void RemoveAllListeners() { listeners_.reset(); }
  size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

  void Invoke(A... args) const {
    const std::shared_ptr<const List> snapshot = listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Listener>;
  std::shared_ptr<const List> listeners_;
};

}  // namespace engine
