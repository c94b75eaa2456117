#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace vornhold {

// An event without arguments whose listeners are methods of components,
// added and removed by object and method, so a screen can subscribe itself
// and later take back exactly that subscription. A listener whose component
// is gone is skipped. Invoke runs over the list as it stood when it began.
class MethodEvent {
 public:
  template <class T>
  void Add(T& target, void (T::*method)()) {
    auto next = std::make_shared<List>(*entries_);
    next->push_back(std::make_shared<Entry<T>>(target, method));
    entries_ = std::move(next);
  }
  // Takes back the latest matching subscription; none: nothing happens.
  template <class T>
  void Remove(T& target, void (T::*method)()) {
    const Entry<T> probe(target, method);
    auto next = std::make_shared<List>(*entries_);
    for (auto it = next->rbegin(); it != next->rend(); ++it) {
      if ((*it)->Same(probe)) {
        next->erase(std::next(it).base());
        entries_ = std::move(next);
        return;
      }
    }
  }
  template <class T>
  bool Contains(T& target, void (T::*method)()) const {
    const Entry<T> probe(target, method);
    for (const auto& entry : *entries_)
      if (entry->Same(probe)) return true;
    return false;
  }
  // Whether anyone alive listens.
  bool HasListeners() const {
    for (const auto& entry : *entries_)
      if (entry->Alive()) return true;
    return false;
  }
  void Invoke() const {
    const std::shared_ptr<const List> snapshot = entries_;
    for (const auto& entry : *snapshot) entry->Call();
  }
  void Clear() { entries_ = std::make_shared<List>(); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual bool Alive() const = 0;
    virtual void Call() const = 0;
    virtual bool Same(const Base& other) const = 0;
  };
  template <class T>
  struct Entry : Base {
    Entry(T& t, void (T::*m)()) : ref(&t), method(m) {}
    bool Alive() const override { return ref.get() != nullptr; }
    void Call() const override {
      if (T* t = ref.get()) (t->*method)();
    }
    bool Same(const Base& other) const override {
      const auto* o = dynamic_cast<const Entry<T>*>(&other);
      return o && o->ref.id() == ref.id() && o->method == method;
    }
    engine::Ref<T> ref;
    void (T::*method)();
  };
  using List = std::vector<std::shared_ptr<const Base>>;
  std::shared_ptr<const List> entries_ = std::make_shared<List>();
};

}  // namespace vornhold
