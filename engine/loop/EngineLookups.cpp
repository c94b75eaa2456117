// The engine's indices by name, tag and component type, and the lookups that
// read them; kept apart from the frame loop so each reads in one sitting.
#include <string>

#include "engine/loop/Engine.h"

namespace engine {

namespace {
// Removes `item` from the list `key` names in `index`, leaving no empty list behind.
template <class Map, class T>
void Unlist(Map& index, const typename Map::key_type& key, T& item) {
  auto it = index.find(key);
  if (it == index.end()) return;
  // The map entry stays even when its last item goes: tagLookups_ and mainCameraTagged_ hold
  // pointers into byTag_'s lists, which erasing an entry would leave dangling.
  it->second.Remove(item);
}
}  // namespace

// --- indices --------------------------------------------------------------

void Engine::IndexObject(GameObject& object) {
  object.indexed_ = true;
  byName_[object.name_].Add(object);
  byTag_[object.tag_].Add(object);
}

void Engine::UnindexObject(GameObject& object) {
  // TearDown and then Release both come here for the same object; the flag turns the second call
  // into a no-op.
  if (!object.indexed_) return;
  object.indexed_ = false;
  Unlist(byName_, object.name_, object);
  Unlist(byTag_, object.tag_, object);
}

void Engine::Reindex(GameObject& object, const std::string& oldName, const std::string& oldTag) {
  // By now the object carries its new name and tag, so the old keys must be passed in to find the
  // lists it is still in.
  Unlist(byName_, oldName, object);
  Unlist(byTag_, oldTag, object);
  byName_[object.name_].Add(object);
  byTag_[object.tag_].Add(object);
}

void Engine::UnindexComponent(Component& component) {
  Unlist(byType_, component.typeName(), component);
  // Blanks the slot instead of erasing it, so an update pass under way keeps its indices.
  ForgetUpdater(component);
  // ProcessDestroyed sweeps once twice this count exceeds components_.size(): with 10 ids listed,
  // 5 deaths wait and a sixth triggers it.
  ++deadSinceSweep_;
}

GameObject* Engine::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second.items())
    if (o && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  return FindWithTag(tag, [](const GameObject&) { return true; });
}

const std::vector<GameObject*>* Engine::Tagged(std::string_view tag) const {
  // Null items mark an unused entry, so an empty tag can't match one.
  for (const TagLookup& l : tagLookups_)
    if (l.items && l.tag == tag) return l.items;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;  // not kept: the tag may be given later
  // An unordered_map doesn't move its elements when it rehashes, so the pointer survives new tags
  // being added.
  tagLookups_[nextTagLookup_] = {it->first, &it->second.items()};
  // Slots are refilled in turn, 0 to 3 and round again, however recently an entry was hit.
  nextTagLookup_ = static_cast<uint8_t>((nextTagLookup_ + 1) % tagLookups_.size());
  return &it->second.items();
}

const OrderedIndex<GameObject, &GameObject::tagSlot_>* Engine::mainCameraTagged() const {
  if (!mainCameraTagged_) {
    // Kept once found: a tag's list lives as long as the engine.
    auto it = byTag_.find("MainCamera");
    if (it != byTag_.end()) mainCameraTagged_ = &it->second;
  }
  return mainCameraTagged_;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const std::vector<GameObject*>* tagged = Tagged(tag))
    for (GameObject* o : *tagged)
      if (o && o->activeInHierarchy()) out.push_back(o);
  return out;
}

Component* Engine::FindComponentByTypeName(std::string_view typeName, bool includeInactive) const {
  auto it = byType_.find(typeName);
  if (it == byType_.end()) return nullptr;
  for (Component* c : it->second.items())
    if (c && c->isActiveAndEnabled()) return c;
  // Reached only when no active, enabled component was found.
  if (includeInactive)
    for (Component* c : it->second.items())
      if (c && !c->gameObject().pendingDestroy()) return c;
  return nullptr;
}

std::vector<Component*> Engine::FindComponentsByTypeName(std::string_view typeName) const {
  std::vector<Component*> out;
  auto it = byType_.find(typeName);
  if (it == byType_.end()) return out;
  for (Component* c : it->second.items())
    if (c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

GameObject* Engine::FindByPath(std::string_view path) const {
  // "/Canvas/Panel" splits into root "Canvas" and rest "Panel"; "Canvas" alone leaves the rest
  // empty and yields the root itself. Inactive roots match too.
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* scene : loadedScenes())
    for (auto& root : scene->roots())
      if (root->name() == rootName) {
        // A miss below one root moves on to the next root of the same name.
        if (GameObject* found = rest.empty() ? root.get() : root->FindChild(rest)) return found;
      }
  return nullptr;
}

}  // namespace engine
