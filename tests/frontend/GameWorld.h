#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/Game.h"
#include "content/GameData.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "platform/ScriptedPlatform.h"
#include "services/LeaderboardController.h"

namespace frontend_test {

// The whole game as a player meets it, on a fresh store and the scripted
// services: "GameMenu", the shipped levels and "Upgrade".
class GameWorld : public ::testing::Test {
 protected:
  GameWorld() {
    engine.SetStore(store);
    vornhold::LeaderboardController::isSignInLB = false;
    vornhold::LeaderboardController::signInAsked = false;
    static const auto data = std::make_shared<const content::GameData>(
        content::LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data"));
    content::RegisterGame(engine, data);
  }

  void Load(const std::string& scene) {
    engine.LoadSceneNow(scene);
    engine.Tick();
  }
  void Load(int buildIndex) {
    engine.LoadSceneNow(buildIndex);
    engine.Tick();
  }
  void Run(double seconds) {
    engine.RunTicks(static_cast<int>(seconds / engine.time().stepSeconds + 0.5));
  }
  std::string Scene() { return engine.activeScene().name(); }

  // The first component of a kind in the loaded scenes, active or not.
  template <class T>
  T& Get() {
    auto* found = static_cast<T*>(engine.FindComponentByTypeName(T::kTypeName, true));
    if (!found) ADD_FAILURE() << "no " << T::kTypeName;
    return *found;
  }

  // Where a player's finger lands on the object, and whether the object
  // (or something inside it) takes the touch there.
  bool Reachable(engine::GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    const engine::ScreenRect rect = engine::ScreenRectOf(target);
    const engine::ScreenRect screen{0, 0, static_cast<float>(engine.screenWidth()),
                                    static_cast<float>(engine.screenHeight())};
    if (rect.empty() || !screen.Contains(rect.center())) return false;
    for (engine::GameObject* o = engine.eventSystem().RaycastUI(rect.center()); o; o = o->parent())
      if (o == &target) return true;
    return false;
  }
  // A press and release through the real hit-testing; fails the test when a
  // player could not touch the object.
  void Click(engine::GameObject& target) {
    ASSERT_TRUE(Reachable(target)) << target.Path() << " cannot be touched";
    const engine::Vec2 at = engine::ScreenRectOf(target).center();
    engine.eventSystem().Queue({engine::PointerInput::Type::Down, at});
    engine.eventSystem().Queue({engine::PointerInput::Type::Up, at});
    engine.Tick();
  }
  template <class T>
  void Click(const engine::Ref<T>& target) {
    ASSERT_TRUE(target) << "no such object";
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      Click(*target);
    } else {
      Click(target->gameObject());
    }
  }

  engine::ProgressStore store;
  engine::Engine engine;
  vornhold::platform::ScriptedPlatform platform{engine};
};

}  // namespace frontend_test
