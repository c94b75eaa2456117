/*
 * Runs a scene change as a coroutine. GateHold reports the transition to the shared canvas and
 * drives the gates, while SceneTarget carries the destination until the load is requested. The
 * hold is a local of the coroutine, so its destructor runs both when the routine finishes and when
 * it is destroyed at one of its waits. Without a canvas, animator or sound manager those steps are
 * skipped, and the waits and the load still take place.
 */
#include "flow/GateTransition.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "flow/AdDraw.h"
#include "flow/NextSceneAnimation.h"

namespace vornhold {

namespace {

constexpr const char* kCanvasName = "NextSceneCanvas";

// The result may be null, also when the canvas has no animator to offer; Trigger checks for that,
// so callers pass it on untested.
engine::Ref<engine::Animator> FindGate(engine::Engine& engine) {
  engine::GameObject* canvas = engine.Find(kCanvasName);
  if (!canvas) {
    // The scene change still happens, only without the gates.
    spdlog::warn("No \"{}\" in the loaded scenes; the scene changes without the gates",
                 kCanvasName);
    return nullptr;
  }
  return canvas->GetComponentInChildren<engine::Animator>();
}

void CloseSound() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->GateClose();
}

void Trigger(const engine::Ref<engine::Animator>& gate, const char* trigger) {
  if (engine::Animator* animator = gate.get()) animator->SetTrigger(trigger);
}

// Held by a running transition: the canvas shields the screen from input
// meanwhile. A transition cut short between "In" and "Out" (its owner went
// down with a scene loaded by other means) opens the gates again, so no load
// ever leaves them shut over the screen.
class GateHold {
 public:
  explicit GateHold(engine::Ref<engine::Animator> gate)
      : gate_(std::move(gate)), canvas_(NextSceneAnimation::Instance) {
    if (NextSceneAnimation* canvas = canvas_.get()) canvas->BeginTransition();
  }
  ~GateHold() {
    // closed_ is still true here only if the routine was destroyed between Close and Open. After a
    // full run it is false, and the canvas sends no second "Out".
    if (NextSceneAnimation* canvas = canvas_.get()) canvas->EndTransition(closed_);
  }
  // A copy would call EndTransition a second time for a single BeginTransition and throw the
  // canvas's count off.
  GateHold(const GateHold&) = delete;
  GateHold& operator=(const GateHold&) = delete;

  void Close() {
    Trigger(gate_, "In");
    closed_ = true;
  }
  void Open() {
    Trigger(gate_, "Out");
    closed_ = false;
  }

 private:
  engine::Ref<engine::Animator> gate_;
  engine::Ref<NextSceneAnimation> canvas_;
  bool closed_ = false;
};

}  // namespace

SceneTarget SceneTarget::Named(std::string name) {
  SceneTarget t;
  t.kind_ = Kind::Name;
  t.text_ = std::move(name);
  return t;
}

SceneTarget SceneTarget::Index(int32_t buildIndex) {
  SceneTarget t;
  t.kind_ = Kind::Index;
  t.index_ = buildIndex;
  return t;
}

// Only the key is kept. RequestLoad reads the value, so a number written to the store during the
// waits still decides the scene.
SceneTarget SceneTarget::IndexInStore(std::string key) {
  SceneTarget t;
  t.kind_ = Kind::StoreKey;
  t.text_ = std::move(key);
  return t;
}

void SceneTarget::RequestLoad(engine::Engine& engine) const {
  engine::SceneManager& scenes = engine.sceneManager();
  switch (kind_) {
    case Kind::Name:
      scenes.LoadScene(text_);
      return;
    case Kind::Index:
      scenes.LoadScene(index_);
      return;
    case Kind::StoreKey:
      scenes.LoadScene(engine.store().GetInt(text_));
      return;
  }
}

// The target is taken by value, so the coroutine keeps its own copy across the waits; the engine
// is held by reference and must outlive the routine.
engine::Routine GateTransition(engine::Engine& engine, SceneTarget target, int32_t adDrawOver) {
  // Taken before the first wait, so the input shield already covers the second in which the gates
  // have not yet moved.
  GateHold hold(FindGate(engine));
  co_await engine::WaitForSeconds{kGateWaitSeconds};
  hold.Close();
  CloseSound();
  co_await engine::WaitForSeconds{kGateWaitSeconds};
  // No wait follows, so opening, load request and ad draw happen in one step and the routine
  // cannot be cut short between them.
  hold.Open();
  target.RequestLoad(engine);
  if (adDrawOver > 0) AdDraw(engine, adDrawOver);
}

engine::Routine ShopGateTransition(engine::Engine& engine, SceneTarget target, int32_t adDrawOver) {
  GateHold hold(FindGate(engine));
  co_await engine::WaitForSeconds{kShopGateFirstWaitSeconds};
  hold.Close();
  CloseSound();
  co_await engine::WaitForSeconds{kGateWaitSeconds};
  target.RequestLoad(engine);
  hold.Open();
  if (adDrawOver > 0) AdDraw(engine, adDrawOver);
}

}  // namespace vornhold
