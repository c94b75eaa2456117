#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/FlowContent.h"
#include "content/SceneFrame.h"
#include "content/ServicesContent.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "platform/ScriptedPlatform.h"
#include "services/LeaderboardController.h"

namespace flow_test {

// Owns the routines a test starts, as the game's components do.
class RoutineOwner : public engine::Component {
  VH_COMPONENT(RoutineOwner)
};

// Small scenes built the way the game builds its scenes: the frame, the
// sound service, the service objects and the gate canvas, then whatever the
// test adds onto the canvas. Scripted services answer the ads and boards.
class FlowWorld : public ::testing::Test {
 protected:
  using Build = std::function<void(engine::Scene&, engine::GameObject& canvas)>;

  FlowWorld() {
    engine.SetStore(store);
    vornhold::LeaderboardController::isSignInLB = false;
    vornhold::LeaderboardController::signInAsked = false;
  }

  void AddScene(const std::string& name, Build build = {}) {
    engine.sceneManager().AddToBuild(name, [build](engine::Scene& scene) {
      const content::SceneFrame frame = content::BuildFrame(scene);
      content::BuildSoundManager(scene);
      content::AddServiceObjects(scene);
      content::BuildGateCanvas(scene);
      scene.CreateObject("Owner").AddComponent<RoutineOwner>();
      if (build) build(scene, *frame.canvas);
    });
  }

  void Load(const std::string& name) {
    engine.LoadSceneNow(name);
    engine.Tick();
  }
  void Run(double seconds) {
    engine.RunTicks(static_cast<int>(seconds / engine.time().stepSeconds + 0.5));
  }
  std::string Scene() { return engine.activeScene().name(); }

  RoutineOwner& Owner() { return *engine.FindObjectOfType<RoutineOwner>(); }
  engine::Animator& Gate() {
    return *engine.Find("NextSceneCanvas")->GetComponentInChildren<engine::Animator>();
  }
  // Plays of the gate-closing sound so far (nothing else plays on its
  // source in these scenes).
  int GateSounds() {
    vornhold::SoundManager* sound = vornhold::SoundManager::instance.get();
    engine::AudioSource* source = sound ? sound->ButtonClick.get() : nullptr;
    return source && source->clip && source->clip == sound->GateCloseSound ? source->playCount : 0;
  }

  // A press and a release at the object's centre, through the real
  // hit-testing; false when something else is on top there.
  bool Click(engine::GameObject& target) {
    const engine::Vec2 at = engine::ScreenRectOf(target).center();
    engine::GameObject* hit = engine.eventSystem().RaycastUI(at);
    bool within = false;
    for (engine::GameObject* o = hit; o && !within; o = o->parent()) within = o == &target;
    if (!within) return false;
    engine.eventSystem().Queue({engine::PointerInput::Type::Down, at});
    engine.eventSystem().Queue({engine::PointerInput::Type::Up, at});
    engine.Tick();
    return true;
  }

  size_t VideosShown() { return platform.videoAds().shown().size(); }
  int InterstitialsShown() {
    int shows = 0;
    for (const auto& record : platform.bannerAds().records())
      if (record->kind == vornhold::platform::ScriptedBannerAds::Record::Kind::Interstitial)
        shows += record->shows;
    return shows;
  }

  engine::ProgressStore store;
  engine::Engine engine;
  vornhold::platform::ScriptedPlatform platform{engine};
};

}  // namespace flow_test
