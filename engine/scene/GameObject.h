#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectDB.h"
#include "engine/core/Ref.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

// A node of a scene: name, tag, active flag, transform, children and
// components. The scene owns its root objects, an object owns its children
// and components. Create objects through Scene, Engine or CreateChild.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Enabling runs Awake (first time) and OnEnable of the components; disabling
  // runs OnDisable and stops the routines they own.
  void SetActive(bool active) {
    if (active != activeSelf_) ChangeActive(active);
  }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() { return rect_ ? &*rect_ : nullptr; }
  RectTransform& AddRectTransform();

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: to the scene root). Keeps the
  // local values, like a freshly spawned child.
  void SetParent(GameObject* parent);
  GameObject& CreateChild(std::string name);
  // A direct child by name, or a slash path of names ("Panel/Title").
  GameObject* FindChild(std::string_view path) const;
  // Slash path from the root, e.g. "/Canvas/Panel/Title".
  std::string Path() const;
  GameObject& root();

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The first component that is a T. The answer is remembered per type until a
  // component is added or removed, so per-frame calls skip the type search.
  template <class T>
  T* GetComponent() const {
    const void* key = &kLookupKey<T>;
    for (const Lookup& l : lookups_)
      if (l.type == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
    Remember(key, found);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const { return *engine_; }
  const Time& time() const { return *time_; }
  Ref<GameObject> ref() { return Ref<GameObject>(this); }

  // Marked by Destroy; the object goes away at the end of the frame and
  // answers lookups until then.
  bool pendingDestroy() const { return pendingDestroy_; }
  // The template this object was copied from ("" if none); the pool uses it.
  const std::string& templateName() const { return templateName_; }

 private:
  friend class Engine;
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void ChangeActive(bool active);

  // GetComponent's memory: a few recent answers (null ones too), keyed by a
  // per-type address, replaced round robin and forgotten when the components change.
  template <class T>
  static constexpr char kLookupKey = 0;
  struct Lookup {
    const void* type = nullptr;
    void* found = nullptr;
  };
  static constexpr size_t kLookups = 4;
  void Remember(const void* type, void* found) const {
    lookups_[nextLookup_] = {type, found};
    nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % kLookups);
  }
  void ForgetLookups() {
    lookups_ = {};
    nextLookup_ = 0;
  }

  Scene* scene_;
  Engine* engine_;    // every scene of an object belongs to the same engine
  const Time* time_;  // the engine's clock
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool indexed_ = false;
  // Positions in the engine's name and tag lookups.
  uint32_t nameSlot_ = UINT32_MAX;
  uint32_t tagSlot_ = UINT32_MAX;
  uint32_t rootSlot_ = UINT32_MAX;  // position in its scene's roots, while it is one
  Transform transform_;
  std::optional<RectTransform> rect_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string templateName_;
  mutable std::array<Lookup, kLookups> lookups_{};
  mutable uint8_t nextLookup_ = 0;
};

// Inline: asked of every moving object every frame, and most objects are roots.
inline Vec3 Transform::position() const {
  const GameObject* parent = owner_->parent();
  return parent ? parent->transform().TransformPoint(localPosition) : localPosition;
}

inline float Transform::rotationZ() const {
  const GameObject* parent = owner_->parent();
  // An unrotated object (the most of them) has an angle of exactly 0 without atan2.
  const Quat& q = localRotation;
  const float own = q.x == 0 && q.y == 0 && q.z == 0 ? 0.0f : q.EulerZ();
  return parent ? parent->transform().rotationZ() + own : own;
}

inline Vec3 Transform::lossyScale() const {
  const GameObject* parent = owner_->parent();
  if (!parent) return localScale;
  const Vec3 p = parent->transform().lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
