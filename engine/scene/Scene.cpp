/*
 * Moves root objects in and out of a scene's ownership, with Take giving up the owning pointer and
 * Adopt storing one.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/loop/Engine.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  return engine_->CreateObject(std::move(name), nullptr);
}

std::unique_ptr<GameObject> Scene::Take(GameObject& root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  // Each object keeps its own scene pointer, so the whole tree is visited and not just the root.
  std::vector<GameObject*> stack{root.get()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = this;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  roots_.push_back(std::move(root));
}

}  // namespace engine
