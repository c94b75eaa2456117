#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {

// A field that refers to a scene object, or to a component on one.
struct ObjectLink {
  std::function<GameObject*()> get;
  std::function<void(GameObject*)> set;  // empty when the field cannot be assigned
};

// One inspectable value, by address; valid only during the visit.
using Leaf = std::variant<int32_t*, float*, double*, bool*, std::string*, ObjectLink>;

class Inspector;

template <class T>
concept InspectableRecord = requires(T& t, Inspector& in) {
  t.Inspect(in);
};

// Visits the fields of a component by the names the game gives them. A
// visitor can dump them, find one by path ("waves[2].maxEnemies[0]") or
// write one. Components describe themselves with `in("name", field)`.
class Inspector {
 public:
  virtual ~Inspector() = default;

  virtual void Visit(std::string_view name, const Leaf& leaf) = 0;
  // Return false to skip the contents.
  virtual bool BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  virtual bool BeginList(std::string_view name, size_t size) = 0;
  virtual bool BeginElement(size_t index) = 0;
  virtual void EndElement() = 0;
  virtual void EndList() = 0;

  template <class T>
  void operator()(std::string_view name, T& value);

  // A computed value with a setter, such as a property whose setter refreshes a label.
  template <class T, class Get, class Set>
  void Property(std::string_view name, Get get, Set set) {
    T value = get();
    const T before = value;
    (*this)(name, value);
    if (!(value == before)) set(value);
  }
  // A value that can be read but not written through the inspector.
  template <class T>
  void ReadOnly(std::string_view name, T value) {
    const bool outer = readOnly_;
    readOnly_ = true;
    (*this)(name, value);
    readOnly_ = outer;
  }

  // Whether the value being visited is a copy that cannot be written back
  // (a read-only value, a template reference shown by its name).
  bool visitingReadOnly() const { return readOnly_; }

 private:
  bool readOnly_ = false;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
}  // namespace detail

template <class T>
void Inspector::operator()(std::string_view name, T& value) {
  if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, bool> ||
                std::is_same_v<T, std::string>) {
    Visit(name, Leaf(&value));
  } else if constexpr (std::is_enum_v<T>) {
    auto raw = static_cast<int32_t>(value);
    Visit(name, Leaf(&raw));
    value = static_cast<T>(raw);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    if (BeginRecord(name)) {
      (*this)("x", value.x);
      (*this)("y", value.y);
      EndRecord();
    }
  } else if constexpr (std::is_same_v<T, Vec3>) {
    if (BeginRecord(name)) {
      (*this)("x", value.x);
      (*this)("y", value.y);
      (*this)("z", value.z);
      EndRecord();
    }
  } else if constexpr (std::is_same_v<T, Quat>) {
    if (BeginRecord(name)) {
      (*this)("x", value.x);
      (*this)("y", value.y);
      (*this)("z", value.z);
      (*this)("w", value.w);
      EndRecord();
    }
  } else if constexpr (std::is_same_v<T, Color>) {
    if (BeginRecord(name)) {
      (*this)("r", value.r);
      (*this)("g", value.g);
      (*this)("b", value.b);
      (*this)("a", value.a);
      EndRecord();
    }
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    std::string shown = value ? value->name() : std::string();
    ReadOnly(name, shown);
  } else if constexpr (detail::IsRef<T>::value) {
    using Target = typename detail::IsRef<T>::Target;
    if constexpr (std::is_same_v<Target, GameObject>) {
      Visit(name, Leaf(ObjectLink{[&value] { return value.get(); },
                                  [&value](GameObject* o) { value = Ref<GameObject>(o); }}));
    } else {
      Visit(name, Leaf(ObjectLink{
                      [&value]() -> GameObject* { return value ? &value->gameObject() : nullptr; },
                      [&value](GameObject* o) {
                        value = Ref<Target>(o ? o->GetComponent<Target>() : nullptr);
                      }}));
    }
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    if (BeginList(name, value.size())) {
      for (size_t i = 0; i < value.size(); ++i) {
        if (!BeginElement(i)) continue;
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
          bool element = value[i];
          (*this)("", element);
          value[i] = element;
        } else {
          (*this)("", value[i]);
        }
        EndElement();
      }
      EndList();
    }
  } else if constexpr (InspectableRecord<T>) {
    if (BeginRecord(name)) {
      value.Inspect(*this);
      EndRecord();
    }
  } else if constexpr (std::is_integral_v<T>) {
    auto raw = static_cast<int32_t>(value);
    Visit(name, Leaf(&raw));
    value = static_cast<T>(raw);
  } else {
    InspectValue(*this, name, value);  // found by argument-dependent lookup
  }
}

}  // namespace engine
