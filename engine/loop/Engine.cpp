#include "engine/loop/Engine.h"

#include <atomic>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Removes `item` from the list `key` names in `index`, leaving no empty list behind.
template <class Map, class T>
void Unlist(Map& index, const typename Map::key_type& key, T& item) {
  auto it = index.find(key);
  if (it == index.end()) return;
  it->second.Remove(item);
}
}  // namespace

Engine::Engine(Options options)
    : random_(options.seed),
      pool_(std::make_unique<ObjectPool>(*this)),
      physics_(std::make_unique<Physics2D>(*this)),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      input_(std::make_unique<Input>()),
      ownStore_(std::make_unique<ProgressStore>()),
      store_(ownStore_.get()),
      activeScene_(std::make_unique<Scene>(*this, "Empty", -1)),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight),
      windowWidth_(options.screenWidth),
      windowHeight_(options.screenHeight) {
  time_.stepSeconds = options.stepSeconds > 0 ? options.stepSeconds : Time::kDefaultStepSeconds;
}

Engine::~Engine() {
  // Tear scenes down while the subsystems their components use still exist.
  UnloadActiveScene();
  std::swap(activeScene_, persistentScene_);
  UnloadActiveScene();
}

void Engine::UnloadActiveScene() {
  // Every object of the scene is torn down now, as at the end of a frame.
  // Destroy handlers may create objects in the closing scene (a death effect,
  // say); those go down in the next round. A scene that keeps breeding
  // objects from its handlers is cut off after a few rounds, silently.
  constexpr int kTeardownRounds = 4;
  for (int round = 0; !activeScene_->roots_.empty(); ++round) {
    std::vector<std::unique_ptr<GameObject>> dying;
    dying.swap(activeScene_->roots_);
    if (round < kTeardownRounds) {
      std::vector<GameObject*> roots;
      for (auto& r : dying) roots.push_back(r.get());
      TearDown(roots);
    }
    for (auto& r : dying) Release(std::move(r));
  }
  SweepComponents();
}

void Engine::Release(std::unique_ptr<GameObject> object) {
  // Anything attached while the tree was being torn down never went through
  // TearDown; take it out of the indices before the memory goes.
  std::vector<GameObject*> stack{object.get()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        routines_.StopOwnedBy(c->id());
        routines_.CancelInvokes(c->id());
        UnindexComponent(*c);
      }
    UnindexObject(*o);
    for (auto& child : o->children_) stack.push_back(child.get());
  }
  object.reset();
}

void Engine::SetScreenSize(int width, int height) {
  screenWidth_ = windowWidth_ = std::max(1, width);
  screenHeight_ = windowHeight_ = std::max(1, height);
  viewportOrigin_ = {0, 0};
}

void Engine::SetWindowSize(int width, int height) {
  SetScreenSize(width, height);
  const float aspect = static_cast<float>(windowWidth_) / static_cast<float>(windowHeight_);
  // A portrait phone shows the narrowest landscape layout across its middle;
  // an ultra-wide monitor the widest one, with bars at the sides.
  if (aspect < kMinAspect) {
    screenHeight_ = std::max(1, static_cast<int>(std::lround(windowWidth_ / kMinAspect)));
  } else if (aspect > kMaxAspect) {
    screenWidth_ = std::max(1, static_cast<int>(std::lround(windowHeight_ * kMaxAspect)));
  }
  viewportOrigin_ = {static_cast<float>((windowWidth_ - screenWidth_) / 2),
                     static_cast<float>((windowHeight_ - screenHeight_) / 2)};
}

// --- objects --------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  Scene& scene = parent ? parent->scene() : *activeScene_;
  auto owned = std::make_unique<GameObject>(scene, std::move(name));
  GameObject& object = *owned;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    scene.roots_.push_back(std::move(owned));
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
  if (component.hasUpdate()) updaters_.push_back(component.id());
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
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(c.id());
    }
  } else if (!shouldRun && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
    // Routines stop with their object's deactivation, not with a disabled component.
    if (!object.activeInHierarchy()) routines_.StopOwnedBy(c.id());
  }
}

void Engine::RefreshActivation(GameObject& object) {
  if (constructionDepth_ > 0) return;
  // Components may change the tree from their hooks; walk a snapshot by id.
  std::vector<ObjectId> order;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) order.push_back(c->id());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  for (ObjectId id : order)
    if (auto* c = static_cast<Component*>(ObjectDB::Get(id))) ApplyComponentState(*c);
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
        c.OnDisable();
      }
    }
  for (GameObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroyed_ = true;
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
  std::erase_if(updaters_, gone);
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

// --- indices --------------------------------------------------------------

void Engine::IndexObject(GameObject& object) {
  object.indexed_ = true;
  byName_[object.name_].Add(object);
  byTag_[object.tag_].Add(object);
}

void Engine::UnindexObject(GameObject& object) {
  if (!object.indexed_) return;
  object.indexed_ = false;
  Unlist(byName_, object.name_, object);
  Unlist(byTag_, object.tag_, object);
}

void Engine::Reindex(GameObject& object, const std::string& oldName, const std::string& oldTag) {
  Unlist(byName_, oldName, object);
  Unlist(byTag_, oldTag, object);
  byName_[object.name_].Add(object);
  byTag_[object.tag_].Add(object);
}

void Engine::UnindexComponent(Component& component) {
  Unlist(byType_, component.typeName(), component);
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
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (GameObject* o : it->second.items())
    if (o && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return out;
  for (GameObject* o : it->second.items())
    if (o && o->activeInHierarchy()) out.push_back(o);
  return out;
}

Component* Engine::FindComponentByTypeName(std::string_view typeName, bool includeInactive) const {
  auto it = byType_.find(typeName);
  if (it == byType_.end()) return nullptr;
  for (Component* c : it->second.items())
    if (c && c->isActiveAndEnabled()) return c;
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
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* scene : loadedScenes())
    for (auto& root : scene->roots())
      if (root->name() == rootName) {
        if (GameObject* found = rest.empty() ? root.get() : root->FindChild(rest)) return found;
      }
  return nullptr;
}

// --- scenes ---------------------------------------------------------------

void Engine::LoadEntry(const SceneManager::Entry& entry) {
  UnloadActiveScene();
  activeScene_ = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
  ++sceneLoads_;
  spdlog::debug("Scene '{}' loaded", entry.name);
  BeginConstruction();
  if (entry.build) entry.build(*activeScene_);
  EndConstruction();
}

void Engine::LoadSceneNow(std::string_view name) {
  if (const auto* e = sceneManager_.FindEntry(name)) return LoadEntry(*e);
  spdlog::error("Scene '{}' is not in the build list", name);
}

void Engine::LoadSceneNow(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < sceneManager_.sceneCountInBuildSettings())
    return LoadEntry(sceneManager_.build_[buildIndex]);
  spdlog::error("No scene at build index {}", buildIndex);
}

void Engine::ApplySceneLoad() {
  auto& pending = sceneManager_.pending_;
  if (!pending) return;
  if (pending->async) pending->async->progress = 0.9f;
  if (pending->framesToWait > 0 || (pending->async && !pending->async->allowSceneActivation)) {
    if (pending->framesToWait > 0) --pending->framesToWait;
    return;
  }
  auto request = *pending;
  pending.reset();
  LoadEntry(*request.entry);
  if (request.async) {
    request.async->progress = 1;
    request.async->isDone = true;
  }
}

// --- the loop -------------------------------------------------------------

void Engine::RunStarts() {
  const size_t count = startQueue_.size();
  std::vector<ObjectId> queue(startQueue_.begin(), startQueue_.begin() + count);
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + count);
  for (ObjectId id : queue) {
    auto* c = static_cast<Component*>(ObjectDB::Get(id));
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates() {
  // Components attached during this pass are beyond `count` and wait a frame.
  const size_t count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    auto* c = static_cast<Component*>(ObjectDB::Get(updaters_[i]));
    if (c && c->started_ && c->enabledCalled_ && !c->destroyed_) c->Update();
  }
}

void Engine::Step(int stepsInTick, bool lastStep) {
  inStep_ = true;
  time_.deltaTime = time_.stepSeconds * time_.timeScale / static_cast<float>(stepsInTick);
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  RoutineClock& clock = routines_.clock();
  clock.time = time_.time;
  clock.realtime = time_.unscaledTime;
  clock.frame = time_.frameCount;

  physics_->Step();
  RunStarts();
  RunUpdates();
  routines_.ResumeDue();
  tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime / static_cast<float>(stepsInTick));
  if (lastStep && presenter_) presenter_->Render(*this);
  routines_.ResumeEndOfFrame();
  ProcessDestroyed();
  ApplySceneLoad();
  inStep_ = false;
  if (stepHook_) stepHook_();
}

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> gTerminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void Engine::RequestTermination() {
  gTerminationRequested.store(true);
}

bool Engine::terminationRequested() {
  return gTerminationRequested.load();
}

void Engine::Tick(float realSeconds) {
  if (terminationRequested()) Quit();
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  input_->BeginTick();
  eventSystem_->Dispatch();
  const int steps = std::max(1, static_cast<int>(std::ceil(time_.timeScale)));
  for (int i = 0; i < steps && !quitRequested_; ++i) {
    Step(steps, i == steps - 1);
    if (i == 0) input_->EndFirstStep();
  }
}

void Engine::RunTicks(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) Tick();
}

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  for (ObjectId id : std::vector<ObjectId>(components_))
    if (auto* c = static_cast<Component*>(ObjectDB::Get(id)); c && c->awoken_)
      c->OnApplicationQuit();
}

}  // namespace engine
