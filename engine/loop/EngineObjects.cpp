// Objects and components from creation to destruction: the engine's side of
// their lifecycle (Awake, OnEnable, OnDisable, OnDestroy in the documented
// order), with deferred destruction swept once a step.
#include "engine/loop/Engine.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "engine/scene/ObjectPool.h"

namespace engine {

// --- objects --------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  Scene& scene = parent ? parent->scene() : *activeScene_;
  auto owned = std::make_unique<GameObject>(scene, std::move(name));
  GameObject& object = *owned;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene.AddRoot(std::move(owned));
  }
  IndexObject(object);
  return object;
}

GameObject& Engine::Instantiate(const Template& tpl, GameObject* parent) {
  BeginConstruction();
  GameObject& object = CreateObject(tpl.name() + "(Clone)", parent);
  object.templateName_ = tpl.name();
  tpl.BuildInto(object);
  EndConstruction();
  return object;
}

GameObject& Engine::Instantiate(const Template& tpl, Vec3 position, Quat rotation,
                                GameObject* parent) {
  BeginConstruction();
  GameObject& object = CreateObject(tpl.name() + "(Clone)", parent);
  object.templateName_ = tpl.name();
  tpl.BuildInto(object);
  object.transform().SetPosition(position);
  object.transform().localRotation = rotation;
  EndConstruction();
  return object;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.root();
  if (&root.scene() == persistentScene_.get()) return;
  persistentScene_->Adopt(root.scene().Take(root));
}

void Engine::Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  MarkForDestroy(object);
  destroyQueue_.push_back(object.id());
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  RefreshUpdater(component);
  destroyQueue_.push_back(component.id());
}

void Engine::MarkForDestroy(GameObject& object) {
  object.pendingDestroy_ = true;
  for (auto& child : object.children_) MarkForDestroy(*child);
}

// --- lifecycle ------------------------------------------------------------

void Engine::OnComponentAttached(Component& component) {
  byType_[component.typeName()].Add(component);
  components_.push_back(component.id());
  if (component.hasUpdate()) {
    component.updaterSlot_ = static_cast<uint32_t>(updaters_.size());
    updaters_.push_back({&component, false});
  }
  if (constructionDepth_ > 0) {
    constructed_.push_back(component.id());
    return;
  }
  ApplyComponentState(component);
}

void Engine::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  // Awake and OnEnable run once the whole tree exists, in attachment order.
  std::vector<ObjectId> built;
  built.swap(constructed_);
  for (ObjectId id : built)
    if (auto* c = static_cast<Component*>(ObjectDB::Get(id))) ApplyComponentState(*c);
}

void Engine::ApplyComponentState(Component& c) {
  if (constructionDepth_ > 0 || c.destroyed_) return;
  GameObject& object = *c.gameObject_;
  const bool objectActive = object.activeInHierarchy() && !object.pendingDestroy_;
  if (objectActive && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  const bool shouldRun = c.enabled_ && object.activeInHierarchy() && !c.destroyed_;
  if (shouldRun && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    RefreshUpdater(c);
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(c.id());
    }
  } else if (!shouldRun && c.enabledCalled_) {
    c.enabledCalled_ = false;
    RefreshUpdater(c);
    c.OnDisable();
    // Routines stop with their object's deactivation, not with a disabled component.
    if (!object.activeInHierarchy()) routines_.StopOwnedBy(c.id());
  }
}

void Engine::RefreshActivation(GameObject& object) {
  if (constructionDepth_ > 0) return;
  // Components may change the tree from their hooks; walk a snapshot by id. The hooks may also
  // switch other objects, so each level of that keeps its own lists, kept from call to call
  // (this runs for every sprite shown or hidden).
  if (activationLists_.size() <= activationDepth_) activationLists_.emplace_back();
  ActivationLists& lists = activationLists_[activationDepth_];
  std::vector<ObjectId>& order = lists.order;
  std::vector<GameObject*>& stack = lists.stack;
  order.clear();
  stack.assign(1, &object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) order.push_back(c->id());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  ++activationDepth_;
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{activationDepth_};
  // `lists` may move while deeper calls add levels: read this level's list by index.
  const size_t level = activationDepth_ - 1;
  for (size_t i = 0; i < activationLists_[level].order.size(); ++i)
    if (auto* c = static_cast<Component*>(ObjectDB::Get(activationLists_[level].order[i])))
      ApplyComponentState(*c);
}

void Engine::TearDown(const std::vector<GameObject*>& roots) {
  // Disable handlers first across the trees, then destroy handlers, as a
  // parent's OnDestroy may still look at its children. Pre-order, creation order.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->pendingDestroy_ = true;
    tree.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        RefreshUpdater(c);
        c.OnDisable();
      }
    }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroyed_ = true;
      RefreshUpdater(c);
      if (c.awoken_) c.OnDestroy();
      routines_.StopOwnedBy(c.id());
      routines_.CancelInvokes(c.id());
      UnindexComponent(c);
    }
  for (GameObject* o : tree) UnindexObject(*o);
}

void Engine::DestroyNow(GameObject& object) {
  TearDown({&object});
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &object; });
    if (it == siblings.end()) return;
    owned = std::move(*it);
    siblings.erase(it);
  } else {
    owned = object.scene().Take(object);
  }
  if (owned) Release(std::move(owned));
}

void Engine::SweepComponents() {
  deadSinceSweep_ = 0;
  auto gone = [](ObjectId id) { return ObjectDB::Get(id) == nullptr; };
  std::erase_if(components_, gone);
  std::erase_if(updaters_, [](const Updater& u) { return u.component == nullptr; });
  for (size_t i = 0; i < updaters_.size(); ++i)
    updaters_[i].component->updaterSlot_ = static_cast<uint32_t>(i);
}

void Engine::ProcessDestroyed() {
  // Dead entries are skipped by every pass anyway, so the creation-order lists
  // are only tidied once the dead make up half of them: a frame in which a few
  // died costs nothing more than the deaths.
  if (destroyQueue_.empty()) return;
  // Handlers may destroy more objects; those go in the same sweep.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> queue;
    queue.swap(destroyQueue_);
    for (ObjectId id : queue) {
      Object* target = ObjectDB::Get(id);
      if (!target) continue;
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* c = dynamic_cast<Component*>(target)) {
        GameObject& owner = c->gameObject();
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          RefreshUpdater(*c);
          c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        routines_.StopOwnedBy(c->id());
        routines_.CancelInvokes(c->id());
        UnindexComponent(*c);
        std::erase_if(owner.components_, [&](const auto& p) { return p.get() == c; });
        owner.ForgetLookups();
      }
    }
  }
  if (deadSinceSweep_ * 2 > components_.size()) SweepComponents();
}

}  // namespace engine
