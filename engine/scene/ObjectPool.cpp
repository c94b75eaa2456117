/*
 * Reuses deactivated copies of pooled templates and otherwise instantiates or destroys. Recycle
 * files a copy's id under its template name, and Spawn takes ids from the back of that list until
 * one still names a usable object. Ids are stored instead of pointers because the scenes own the
 * copies and may delete them first.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/loop/Engine.h"

namespace engine {

GameObject* ObjectPool::TakeIdle(const Template& tpl) {
  if (!tpl.pooled()) return nullptr;
  auto it = idle_.find(tpl.name());
  if (it == idle_.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    auto* object = static_cast<GameObject*>(ObjectDB::Get(list.back()));
    list.pop_back();
    // Idle copies die with their scene; skip those and any that were reused.
    if (object && !object->pendingDestroy() && !object->activeSelf()) return object;
  }
  return nullptr;
}

GameObject& ObjectPool::Spawn(const Template& tpl, GameObject* parent) {
  if (GameObject* reused = TakeIdle(tpl)) {
    reused->SetParent(parent);
    reused->SetActive(true);
    return *reused;
  }
  return engine_->Instantiate(tpl, parent);
}

GameObject& ObjectPool::Spawn(const Template& tpl, Vec3 position, Quat rotation,
                              GameObject* parent) {
  if (GameObject* reused = TakeIdle(tpl)) {
    reused->SetParent(parent);
    // The parent is set first because the world position is converted through it; activation comes
    // last so that hooks see the final placement.
    reused->transform().SetPosition(position);
    reused->transform().localRotation = rotation;
    reused->SetActive(true);
    return *reused;
  }
  return engine_->Instantiate(tpl, position, rotation, parent);
}

void ObjectPool::Recycle(GameObject& object) {
  TemplateRef tpl = engine_->templates().Find(object.templateName());
  if (tpl && tpl->pooled()) {
    // Without this check, recycling twice would list the same id twice.
    if (!object.activeSelf()) return;  // already idle
    object.SetActive(false);
    idle_[tpl->name()].push_back(object.id());
    return;
  }
  engine_->Destroy(object);
}

size_t ObjectPool::idleCount(const std::string& templateName) const {
  auto it = idle_.find(templateName);
  if (it == idle_.end()) return 0;
  size_t n = 0;
  // Ids of deleted copies stay listed until TakeIdle pops them, so each one is looked up before it
  // counts.
  for (ObjectId id : it->second) n += ObjectDB::Get(id) != nullptr;
  return n;
}

}  // namespace engine
