#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A list of items in the order they were added that forgets one in constant time. A removed
// item leaves a hole (nullptr) which readers skip; once the holes outnumber the items they are
// squeezed out, order kept. Every item remembers its own position in the member `Slot`, so
// removal needs no search. An item is in at most one list per slot member.
template <class T, uint32_t T::*Slot>
class OrderedIndex {
 public:
  static constexpr uint32_t kNotListed = UINT32_MAX;

  void Add(T& item) {
    item.*Slot = static_cast<uint32_t>(items_.size());
    items_.push_back(&item);
    ++live_;
  }

  // Removing an item that is not in this list does nothing.
  void Remove(T& item) {
    uint32_t& slot = item.*Slot;
    if (slot >= items_.size() || items_[slot] != &item) return;
    items_[slot] = nullptr;
    slot = kNotListed;
    --live_;
    if (items_.size() >= kSmallest && items_.size() - live_ > live_) Compact();
  }

  // In order of addition, with nullptr where an item was removed.
  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return live_; }

 private:
  // Short lists are left with their holes: squeezing them would cost more than skipping.
  static constexpr size_t kSmallest = 16;

  void Compact() {
    size_t to = 0;
    for (T* item : items_)
      if (item) {
        item->*Slot = static_cast<uint32_t>(to);
        items_[to++] = item;
      }
    items_.resize(to);
  }

  std::vector<T*> items_;
  size_t live_ = 0;
};

}  // namespace engine
