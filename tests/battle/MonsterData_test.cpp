/*
 * Checks how a monster steps through its list of levels and which child object is shown for the
 * current one. The scene builder makes three levels with one look each, and loading that scene
 * enables the component, which picks the first level.
 */
#include "battle/MonsterData.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace {

using engine::GameObject;
using vornhold::MonsterData;

class Monster : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.sceneManager().AddToBuild("M", [this](engine::Scene& scene) {
      GameObject& root = scene.CreateObject("Monster");
      auto& data = root.AddComponent<MonsterData>();
      for (int i = 0; i < 3; ++i) {
        GameObject& look = root.CreateChild("Look" + std::to_string(i));
        looks.push_back(&look);
        // The builder fills the fixture's pointers while the scene loads, so they are only usable
        // after the load in SetUp.
        data.levels.push_back({100 * (i + 1), &look, nullptr, 1.0f});
      }
      monster = &data;
    });
    engine.LoadSceneNow("M");
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (GameObject* g : looks) out.push_back(g->activeSelf());
    return out;
  }
  engine::Engine engine;
  std::vector<GameObject*> looks;
  MonsterData* monster = nullptr;
};

TEST_F(Monster, EnablingSelectsTheFirstLevelAndItsLookOnly) {
  // Levels are compared by address: the current level points into the monster's own list and is
  // not a copy.
  EXPECT_EQ(monster->CurrentLevel(), &monster->levels[0]);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(Monster, RaisingStopsAtTheLastLevel) {
  monster->increaseLevel();
  monster->increaseLevel();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(monster->getNextLevel(), nullptr);
  // At the end of the list there is no next level, and a further raise changes neither the level
  // nor the look.
  monster->increaseLevel();
  EXPECT_EQ(monster->CurrentLevel(), &monster->levels[2]);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(Monster, ALevelWithoutALookLeavesTheLooksAlone) {
  // Without a look of its own the level still becomes current, but nothing is switched, so the
  // first level's look stays visible instead of the monster disappearing.
  monster->levels[1].visualization = nullptr;
  monster->increaseLevel();
  EXPECT_EQ(monster->CurrentLevel(), &monster->levels[1]);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(monster->getNextLevel(), &monster->levels[2]);
}

}  // namespace
