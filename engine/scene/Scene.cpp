/*
 * Holds a scene's roots in a list where each root knows its own slot, so one can be taken out
 * without a search. The slot has to match the list position whenever roots are added, taken or
 * squeezed together.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  return engine_->CreateObject(std::move(name), nullptr);
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
  root->rootSlot_ = static_cast<uint32_t>(roots_.size());
  roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Take(GameObject& root) {
  const size_t slot = root.rootSlot_;
  // An object that is not a root here fails this test and yields null, with the list untouched.
  if (slot >= roots_.size() || roots_[slot].get() != &root) return nullptr;
  auto owned = std::move(roots_[slot]);
  root.rootSlot_ = UINT32_MAX;
  ++holes_;
  // Short lists keep their holes: squeezing them costs more than stepping over.
  constexpr size_t kSmallest = 16;
  // With 16 entries the eighth hole changes nothing (16 > 16 is false); the ninth squeezes the
  // list to 7 roots, whose slots are then renumbered.
  if (roots_.size() >= kSmallest && holes_ * 2 > roots_.size()) {
    std::erase_if(roots_, [](const auto& r) { return r == nullptr; });
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootSlot_ = static_cast<uint32_t>(i);
    holes_ = 0;
  }
  return owned;
}

RootList::List Scene::TakeAll() {
  RootList::List all;
  all.swap(roots_);
  // Holes must go before the loop below, which dereferences every entry. The roots keep their
  // scene_ pointer to this scene.
  std::erase_if(all, [](const auto& r) { return r == nullptr; });
  for (auto& r : all) r->rootSlot_ = UINT32_MAX;
  holes_ = 0;
  return all;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  std::vector<GameObject*> stack{root.get()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = this;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  AddRoot(std::move(root));
}

}  // namespace engine
