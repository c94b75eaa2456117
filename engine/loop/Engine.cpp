#include "engine/loop/Engine.h"

#include <atomic>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/locale/Catalogue.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Engine::Engine(Options options)
    : random_(options.seed),
      pool_(std::make_unique<ObjectPool>(*this)),
      physics_(std::make_unique<Physics2D>(*this)),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      input_(std::make_unique<Input>()),
      ownStore_(std::make_unique<ProgressStore>()),
      store_(ownStore_.get()),
      catalogue_(std::make_shared<const Catalogue>()),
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
  // UnloadActiveScene works on activeScene_ only, so the persistent scene takes that place. Roots
  // made by its destroy handlers then land in the scene being closed, where the next round finds
  // them.
  std::swap(activeScene_, persistentScene_);
  UnloadActiveScene();
}

void Engine::UnloadActiveScene() {
  // Every object of the scene is torn down now, as at the end of a frame.
  // Destroy handlers may create objects in the closing scene (a death effect,
  // say); those go down in the next round. A scene that keeps breeding
  // objects from its handlers is cut off after a few rounds, silently.
  constexpr int kTeardownRounds = 4;
  for (int round = 0; !activeScene_->roots().empty(); ++round) {
    std::vector<std::unique_ptr<GameObject>> dying = activeScene_->TakeAll();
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
        RefreshUpdater(*c);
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
  // The lower bound of 1 also keeps the aspect division in SetWindowSize away from zero.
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
    // A window that is too narrow keeps its full width and gets a lower picture; one that is too
    // wide keeps its height and gets a narrower one.
    screenHeight_ = std::max(1, static_cast<int>(std::lround(windowWidth_ / kMinAspect)));
  } else if (aspect > kMaxAspect) {
    screenWidth_ = std::max(1, static_cast<int>(std::lround(windowHeight_ * kMaxAspect)));
  }
  // Integer division puts the picture on whole pixels: a picture 600 high in a window 801 high
  // starts at y = 100.
  viewportOrigin_ = {static_cast<float>((windowWidth_ - screenWidth_) / 2),
                     static_cast<float>((windowHeight_ - screenHeight_) / 2)};
}

// --- scenes ---------------------------------------------------------------

void Engine::LoadEntry(const SceneManager::Entry& entry) {
  UnloadActiveScene();
  for (TickObserver* observer : std::vector<TickObserver*>(tickObservers_))
    observer->OnSceneBuild(*this, entry.name, entry.buildIndex);
  activeScene_ = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
  ++sceneLoads_;
  spdlog::debug("Scene '{}' loaded", entry.name);
  BeginConstruction();
  if (entry.build) entry.build(*activeScene_);
  EndConstruction();
}

void Engine::LoadSceneNow(std::string_view name) {
  // An unknown name only logs an error; the current scene stays loaded.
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
  // With framesToWait at 1, the first call lowers it to 0 and the second one loads. An async
  // request stays at 0.9 for as long as activation is not allowed.
  if (pending->framesToWait > 0 || (pending->async && !pending->async->allowSceneActivation)) {
    if (pending->framesToWait > 0) --pending->framesToWait;
    return;
  }
  // Copied and cleared before loading, so that a load requested by the new scene's hooks is kept
  // as the next request.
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
    RefreshUpdater(*c);
    c->Start();
  }
}

void Engine::RunUpdates() {
  // Components attached during this pass are beyond `count` and wait a frame.
  const size_t count = updaters_.size();
  for (size_t i = 0; i < count && i < updaters_.size(); ++i) {
    const Updater& u = updaters_[i];
    if (u.due) u.component->Update();
  }
}

void Engine::Step(int stepsInTick, bool lastStep) {
  inStep_ = true;
  // At time scale 1.5 a tick has 2 steps, each advancing game time by 0.75 of stepSeconds.
  time_.deltaTime = time_.stepSeconds * time_.timeScale / static_cast<float>(stepsInTick);
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  RoutineClock& clock = routines_.clock();
  clock.time = time_.time;
  clock.realtime = time_.unscaledTime;
  clock.frame = time_.frameCount;

  // The order matters to game code: physics results are there for Update, routines resume after
  // the updates, and tweens move last before rendering.
  physics_->Step();
  RunStarts();
  RunUpdates();
  routines_.ResumeDue();
  // The real time of the tick is split over its steps, so unscaled tweens do not run faster at a
  // higher time scale.
  tweens_.Advance(time_.deltaTime, time_.unscaledDeltaTime / static_cast<float>(stepsInTick));
  if (lastStep && presenter_) presenter_->Render(*this);
  routines_.ResumeEndOfFrame();
  // Runs after rendering and the end-of-frame routines, so those still see objects destroyed in
  // this step. The scene load follows, when no update or routine is running.
  ProcessDestroyed();
  ApplySceneLoad();
  inStep_ = false;
  if (stepHook_) stepHook_();
}

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> gTerminationRequested{false};
std::atomic<int> gTerminationSignal{0};
// Stops the build on a platform where the atomic would need a lock, which a signal handler must
// not take.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void Engine::RequestTermination(int signalNumber) {
  gTerminationSignal.store(signalNumber);
  gTerminationRequested.store(true);
}

bool Engine::terminationRequested() {
  return gTerminationRequested.load();
}

int Engine::terminationSignal() {
  return gTerminationSignal.load();
}

void Engine::AddTickObserver(TickObserver& observer) {
  RemoveTickObserver(observer);
  tickObservers_.push_back(&observer);
}

void Engine::RemoveTickObserver(TickObserver& observer) {
  std::erase(tickObservers_, &observer);
}

void Engine::RunBetweenTicks() {
  // Jobs asked for while these run wait for the next tick (which may be one these run).
  std::vector<std::function<void()>> jobs;
  jobs.swap(betweenTicks_);
  for (auto& job : jobs) job();
}

void Engine::Tick(float realSeconds) {
  RunBetweenTicks();
  if (terminationRequested()) Quit();
  for (TickObserver* observer : std::vector<TickObserver*>(tickObservers_))
    observer->OnTickInput(*this);
  input_->BeginTick();
  eventSystem_->Dispatch();
  if (held_) {
    // The key layer is the game's too: it stands still with the rest.
    input_->EndFirstStep();
  } else {
    // Keys act where the pointer is after this tick's moves.
    input_->HandleTick();
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    const int steps = std::max(1, static_cast<int>(std::ceil(time_.timeScale)));
    const uint64_t loadsBefore = sceneLoads_;
    for (int i = 0; i < steps && !quitRequested_; ++i) {
      Step(steps, i == steps - 1);
      if (i == 0) input_->EndFirstStep();
      // The rest of the tick would run the new scene on the old one's time scale and step count.
      if (sceneLoads_ != loadsBefore) break;
    }
  }
  for (TickObserver* observer : std::vector<TickObserver*>(tickObservers_))
    observer->OnTickEnd(*this);
}

void Engine::RunTicks(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) Tick();
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Set before the handlers run, so a Quit called from OnApplicationQuit returns at once. Tick
  // starts no further step after this.
  quitRequested_ = true;
  // Walks a copy because a handler may attach components and so grow components_ during the loop.
  for (ObjectId id : std::vector<ObjectId>(components_))
    if (auto* c = static_cast<Component*>(ObjectDB::Get(id)); c && c->awoken_)
      c->OnApplicationQuit();
}

}  // namespace engine
