#pragma once

#include <functional>

#include "engine/core/ObjectDB.h"

namespace engine {

// A weak, generation-checked handle to a game object or component. It answers
// "does it still exist": it turns false once the object's destruction has
// completed at the end of the frame. Hold these across frames, never raw
// pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : id_(object.id()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

  T* get() const { return static_cast<T*>(ObjectDB::Get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }

  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return get() == o; }

 private:
  ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const {
    return std::hash<uint64_t>{}(r.id().Packed());
  }
};
