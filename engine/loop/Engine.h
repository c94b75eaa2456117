#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/OrderedIndex.h"
#include "engine/core/Random.h"
#include "engine/loop/TickObserver.h"
#include "engine/loop/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Catalogue;
class EventSystem;
class Input;
class ObjectPool;
class Physics2D;
class ProgressStore;

// The scene engine: scenes and their objects, the lookups, time, routines,
// tweens, physics triggers, input and the store, and the frame loop.
//
// One tick runs n = max(1, ceil(timeScale)) steps; item 1 and 7 run once per
// tick, the rest once per step:
//   1. input events are dispatched (UI hit-testing, drag/drop, world touches)
//   2. physics: collider poses synced, triggers stepped, enter/leave dispatched
//   3. Start for enabled components that have not started
//   4. Update for every started, enabled component, in creation order
//   5. routines and delayed calls whose wait is over
//   6. tweens advance
//   7. render (only with a presenter; skipped headless)
//   8. end-of-frame routines (screen capture)
//   9. deferred destruction: OnDisable/OnDestroy run, colliders leave without
//      a leave event, handles die
//  10. a requested scene load takes effect; a tick ends with the step that
//      loads a scene, so a new scene always begins with a tick of its own
// Objects created during a step get Awake/OnEnable at once but Start and
// Update only from the next step.
class Engine {
 public:
  struct Options {
    uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
    float stepSeconds = Time::kDefaultStepSeconds;
  };
  // Drawing and presenting are outside the engine's core; the window layer
  // plugs in here.
  struct Presenter {
    virtual ~Presenter() = default;
    virtual void Render(Engine& engine) = 0;
  };

  explicit Engine(Options options);
  Engine() : Engine(Options{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- scenes and objects ---------------------------------------------
  SceneManager& sceneManager() { return sceneManager_; }
  Scene& activeScene() { return *activeScene_; }
  // How many scenes have been loaded so far (a replay of the same scene
  // counts again), so a caller can tell that a new one has come.
  uint64_t sceneLoads() const { return sceneLoads_; }
  Scene& persistentScene() { return *persistentScene_; }
  // Loads at once, outside a frame (start-up, scenario scripts).
  void LoadSceneNow(std::string_view name);
  void LoadSceneNow(int buildIndex);
  // The loaded scenes in lookup order: the active one, then the persistent one.
  std::vector<Scene*> loadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& tpl, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& tpl, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  void DontDestroyOnLoad(GameObject& object);
  // Deferred to the end of the frame; the object answers lookups until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // --- lookups (active objects only, in creation order) -----------------
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The first active object with `tag` that `accept` takes; builds no list, for lookups made
  // every frame (the main camera).
  template <class Accept>
  GameObject* FindWithTag(std::string_view tag, Accept&& accept) const {
    if (const std::vector<GameObject*>* tagged = Tagged(tag))
      for (GameObject* o : *tagged)
        if (o && o->activeInHierarchy() && accept(*o)) return o;
    return nullptr;
  }
  // With `includeInactive`, falls back to a component on an inactive object
  // or a disabled one when no enabled one exists (scripts and the inspector).
  Component* FindComponentByTypeName(std::string_view typeName, bool includeInactive = false) const;
  std::vector<Component*> FindComponentsByTypeName(std::string_view typeName) const;
  template <class T>
  T* FindObjectOfType() const {
    return static_cast<T*>(FindComponentByTypeName(T::kTypeName));
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : FindComponentsByTypeName(T::kTypeName)) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Object by slash path from a scene root: "/Canvas/Panel".
  GameObject* FindByPath(std::string_view path) const;

  // The objects tagged "MainCamera", without a lookup by name (null until one is), and the
  // camera last found among them: the main camera is asked for every time a world point is put
  // on the screen.
  const OrderedIndex<GameObject, &GameObject::tagSlot_>* mainCameraTagged() const;
  struct CameraHint {
    ObjectId camera;
    size_t slot = SIZE_MAX;  // of its object in the list
  };
  CameraHint& mainCameraHint() const { return mainCameraHint_; }

  // --- subsystems -------------------------------------------------------
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Sets the whole clock at once, as a level played again from a recording starts on the clock
  // it had. What keeps time by the clock (a cooldown counting the seconds between two ticks)
  // sees clockSets() move and starts counting afresh instead of taking the jump for time gone by.
  void SetClock(const Time& time) {
    time_ = time;
    ++clockSets_;
  }
  uint64_t clockSets() const { return clockSets_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  TemplateLibrary& templates() { return templates_; }
  ObjectPool& pool() { return *pool_; }
  Physics2D& physics() { return *physics_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  Input& input() { return *input_; }
  ProgressStore& store() { return *store_; }
  // The store is owned by the application (it outlives every scene).
  void SetStore(ProgressStore& store) { store_ = &store; }
  // The words of the player's language (English until one is set). Setting
  // another writes every label of the loaded scenes again in it.
  const Catalogue& catalogue() const { return *catalogue_; }
  std::shared_ptr<const Catalogue> sharedCatalogue() const { return catalogue_; }
  void SetCatalogue(std::shared_ptr<const Catalogue> catalogue);

  // The game's screen: the pixels the cameras and canvases lay out in. In a
  // window it is the letterboxed viewport (see SetWindowSize); elsewhere the
  // whole target.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // Makes the window and the game's screen the same size.
  void SetScreenSize(int width, int height);
  // A window whose shape lies outside the playable aspect range gets bars: the
  // game's screen is the largest centred box of the nearest playable shape.
  void SetWindowSize(int width, int height);
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // Window pixels of the game's screen's top left corner.
  Vec2 viewportOrigin() const { return viewportOrigin_; }
  // Narrowest and widest width/height shown without bars.
  static constexpr float kMinAspect = 4.0f / 3.0f;
  static constexpr float kMaxAspect = 2.4f;

  // Outside services (ads, leaderboard, ...) by interface type.
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- the loop ---------------------------------------------------------
  void SetPresenter(Presenter* presenter) { presenter_ = presenter; }
  Presenter* presenter() const { return presenter_; }
  // One tick of the loop: `realSeconds` is the real time since the last tick.
  void Tick(float realSeconds);
  // While held, a tick gathers and dispatches pointer input and runs neither the key layer nor a
  // step: the world and its clock stand still, while a click still reaches what answers it (a
  // paused replay's controls).
  void SetHeld(bool held) { held_ = held; }
  bool held() const { return held_; }
  // A tick whose real time is one fixed step (headless runs).
  void Tick() { Tick(time_.stepSeconds); }
  void RunTicks(int count);
  // Application quit: OnApplicationQuit reaches every component and the loop stops.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // Safe to call from a signal handler (SIGTERM, SIGINT, ...): the next tick quits the
  // application, so it ends as a normal close does, flushing the store. The signal's number is
  // kept for the exit code.
  static void RequestTermination(int signalNumber);
  static bool terminationRequested();
  // The signal that asked for the termination, 0 when none did.
  static int terminationSignal();
  // Calls `hook` after every step (tests and the runner use it to watch).
  void SetStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }
  // See TickObserver. The observer must outlive its registration.
  void AddTickObserver(TickObserver& observer);
  void RemoveTickObserver(TickObserver& observer);
  // Runs `job` when the next tick is asked for, before anything of that tick happens and outside
  // every step; the job may load scenes and run ticks of its own (a replay catching up).
  void BetweenTicks(std::function<void()> job) { betweenTicks_.push_back(std::move(job)); }
  // Runs the jobs asked for so far now, as the next tick would first (the scenario runner does
  // before each command, so a script sees what a click asked for before it looks).
  void RunBetweenTicks();

 private:
  // The objects with `tag` in creation order, holes included; null when none ever had it.
  const std::vector<GameObject*>* Tagged(std::string_view tag) const;
  friend class Component;
  friend class GameObject;
  friend class Scene;

  void Step(int stepsInTick, bool lastStep);
  void RunStarts();
  void RunUpdates();
  void ProcessDestroyed();
  void SweepComponents();
  void ApplySceneLoad();
  void LoadEntry(const SceneManager::Entry& entry);

  // Lifecycle, shared by GameObject and Component.
  void OnComponentAttached(Component& component);
  void RefreshActivation(GameObject& object);
  void ApplyComponentState(Component& component);
  void MarkForDestroy(GameObject& object);
  void DestroyNow(GameObject& object);
  void TearDown(const std::vector<GameObject*>& roots);
  void UnloadActiveScene();
  void Release(std::unique_ptr<GameObject> object);
  void UnindexComponent(Component& component);
  void ForgetUpdater(Component& c) {
    if (c.updaterSlot_ < updaters_.size() && updaters_[c.updaterSlot_].component == &c)
      updaters_[c.updaterSlot_] = {};
    c.updaterSlot_ = UINT32_MAX;
  }
  // Tells the update list what the component's flags now say.
  void RefreshUpdater(Component& c) {
    if (c.updaterSlot_ < updaters_.size())
      updaters_[c.updaterSlot_].due =
          c.started_ && c.enabledCalled_ && !c.destroyed_ && c.updating_;
  }
  void IndexObject(GameObject& object);
  void UnindexObject(GameObject& object);
  void Reindex(GameObject& object, const std::string& oldName, const std::string& oldTag);
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();

  Time time_;
  Random random_;
  RoutineScheduler routines_;
  TweenManager tweens_;
  TemplateLibrary templates_;
  SceneManager sceneManager_;
  std::unique_ptr<ObjectPool> pool_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<ProgressStore> ownStore_;
  ProgressStore* store_ = nullptr;
  std::shared_ptr<const Catalogue> catalogue_;
  std::unordered_map<std::type_index, void*> services_;

  std::unique_ptr<Scene> activeScene_;
  uint64_t sceneLoads_ = 0;
  std::unique_ptr<Scene> persistentScene_;
  int screenWidth_, screenHeight_;
  int windowWidth_, windowHeight_;
  Vec2 viewportOrigin_{0, 0};

  // Indices kept in creation order so lookups are stable; a death leaves a hole
  // instead of shifting everything behind it.
  std::unordered_map<std::string, OrderedIndex<GameObject, &GameObject::nameSlot_>> byName_;
  std::unordered_map<std::string, OrderedIndex<GameObject, &GameObject::tagSlot_>> byTag_;
  // The last few tags looked up, with their lists: a tag's list, once made, lives as long as
  // the engine, and a few tags ("MainCamera", "Enemy") are asked for many times a frame.
  struct TagLookup {
    std::string tag;
    const std::vector<GameObject*>* items = nullptr;
  };
  mutable std::array<TagLookup, 4> tagLookups_;
  mutable uint8_t nextTagLookup_ = 0;
  mutable const OrderedIndex<GameObject, &GameObject::tagSlot_>* mainCameraTagged_ = nullptr;
  mutable CameraHint mainCameraHint_;
  std::unordered_map<std::string_view, OrderedIndex<Component, &Component::typeSlot_>> byType_;
  std::vector<ObjectId> components_;  // creation order
  // The ones with an Update, in the same order, each with whether it is due an Update (started,
  // enabled, not destroyed and not resting: see Component::SetUpdating): the pass reads this
  // list alone, not the components, until it calls one. A component gone leaves a null here
  // until the next sweep.
  struct Updater {
    Component* component = nullptr;
    bool due = false;
  };
  std::vector<Updater> updaters_;
  // Components gone since the two lists above were last swept of dead ids.
  size_t deadSinceSweep_ = 0;
  // RefreshActivation's lists, one pair per level of activations made from its hooks.
  struct ActivationLists {
    std::vector<ObjectId> order;
    std::vector<GameObject*> stack;
  };
  std::vector<ActivationLists> activationLists_;
  size_t activationDepth_ = 0;
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<ObjectId> constructed_;
  int constructionDepth_ = 0;
  bool inStep_ = false;
  bool quitRequested_ = false;
  bool held_ = false;
  uint64_t clockSets_ = 0;
  Presenter* presenter_ = nullptr;
  std::function<void()> stepHook_;
  std::vector<TickObserver*> tickObservers_;
  std::vector<std::function<void()>> betweenTicks_;
};

}  // namespace engine
