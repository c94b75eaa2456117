/*
 * Keeps the object tree and the engine's view of it in step: a change of name, tag, activity or
 * components is stored in the object first, so that an engine call made afterwards finds the new
 * state. Ownership is a unique_ptr held by the scene for a root and by the parent for a child, so
 * reparenting moves that pointer from one list to another.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene),
      engine_(&scene.engine()),
      time_(&scene.engine().time()),
      name_(std::move(name)),
      transform_(*this) {}

// Children go first so that no child ever sees a half-destroyed parent.
GameObject::~GameObject() {
  children_.clear();
  // The remembered answers are raw pointers to components, so they are dropped before the
  // components go.
  ForgetLookups();
  components_.clear();
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  // The old name is passed along because name_ no longer holds it.
  if (indexed_) engine().Reindex(*this, old, tag_);
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  if (indexed_) engine().Reindex(*this, name_, old);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::ChangeActive(bool active) {
  activeSelf_ = active;
  engine().RefreshActivation(*this);
}

RectTransform& GameObject::AddRectTransform() {
  if (!rect_) rect_.emplace();
  return *rect_;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // refusing to make a loop
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = scene_->Take(*this);
  }
  // parent_ still names the old parent here, although the object has left that list, so this is
  // the activity before the move. An active object put under an inactive parent goes from true to
  // false and is refreshed; if the answer stays the same, the engine is not called.
  const bool wasActive = activeInHierarchy();
  parent_ = newParent;
  if (newParent) {
    // A child lives in its parent's scene.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->scene_ = newParent->scene_;
      for (auto& c : o->children_) stack.push_back(c.get());
    }
    newParent->children_.push_back(std::move(self));
  } else {
    // scene_ has not changed on this path, so a detached child becomes a root of the scene it was
    // already in.
    scene_->Adopt(std::move(self));
  }
  if (wasActive != activeInHierarchy()) engine().RefreshActivation(*this);
}

GameObject& GameObject::CreateChild(std::string name) {
  return engine().CreateObject(std::move(name), this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  // "Panel/Title" looks for "Panel" among the direct children, then for "Title" among Panel's. The
  // first match wins among equal names, with no return to try the next one. An empty path gives
  // this object, and a missing name ends the walk with null.
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
  std::string path;
  for (const GameObject* o = this; o; o = o->parent_) path = "/" + o->name_ + path;
  return path;
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  // A remembered null for this type would hide the new component. The engine is called last, when
  // the component is already linked, owned and findable.
  ForgetLookups();
  engine().OnComponentAttached(c);
}

}  // namespace engine
