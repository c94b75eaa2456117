#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/ObjectDB.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider2D;
class Engine;
class EventSystem;
class Inspector;
class Physics2D;
struct Time;

// Every component names its type once with this macro; the name is how
// scenario scripts and the inspector address it ("SpawnEnemy.waves[0]").
// It also tells the engine whether the type has an Update of its own, so the
// frame's update pass visits only the components that do something there.
#define VH_COMPONENT(TypeName_)                                                            \
 public:                                                                                   \
  static constexpr std::string_view kTypeName = #TypeName_;                                \
  std::string_view typeName() const override {                                             \
    return kTypeName;                                                                      \
  }                                                                                        \
  bool hasUpdate() const override {                                                        \
    return !std::is_same_v<decltype(&TypeName_::Update), void (::engine::Component::*)()>; \
  }                                                                                        \
                                                                                           \
 private:

// Behaviour attached to a game object. The engine calls the hooks in the
// order documented in engine/loop/Engine.h.
class Component : public Object {
 public:
  ~Component() override;

  virtual std::string_view typeName() const = 0;
  // Whether Update does anything; a type that cannot tell says yes.
  virtual bool hasUpdate() const { return true; }

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  Engine& engine() const { return gameObject_->engine(); }
  const Time& time() const { return gameObject_->time(); }
  std::string_view name() const { return gameObject_->name(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

  template <class T>
  T* GetComponent() const {
    return gameObject_->GetComponent<T>();
  }

  // Routines and delayed calls owned by this component.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();
  void Invoke(double delaySeconds, std::function<void()> call);
  void CancelInvoke();

  // Lists the component's fields by their names, for scripts, dumps and the
  // debug inspector.
  virtual void Inspect(Inspector&) {}

 protected:
  Component() = default;

  friend class Engine;
  friend class EventSystem;
  friend class Physics2D;
  // A component whose Update has nothing to do for a while says so, and is passed over by the
  // update pass until it says otherwise (the default is to be updated).
  void SetUpdating(bool updating);
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // Touches on this object's world collider: down, and release over it.
  virtual void OnMouseDown() {}
  virtual void OnMouseUpAsButton() {}
  // A hovering pointer (the mouse, a controller's cursor) comes over this
  // object's world collider, with no UI between, and leaves it again.
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool updating_ = true;
  uint32_t typeSlot_ = UINT32_MAX;     // position in the engine's lookup by type name
  uint32_t updaterSlot_ = UINT32_MAX;  // position in the engine's update list, if it has one
};

}  // namespace engine
