/*
 * Checks that a tower's level index, its visuals and its next-level lookup stay in step. Both
 * tests build a tower in a TowerTestWorld and tick once, then drive TowerData directly and read
 * back the index and the visuals.
 */
#include <gtest/gtest.h>

#include "tests/towers/TowerTestWorld.h"
#include "towers/ShootEnemies.h"

namespace {

using engine::GameObject;
using vornhold::TowerData;

// Gives one flag per level, in level order. Each level must have a visualization here, so the
// second test, which removes one, checks level 0 directly.
std::vector<bool> Visuals(const TowerData& data) {
  std::vector<bool> shown;
  for (const auto& level : data.levels) shown.push_back(level.visualization->activeSelf());
  return shown;
}

TEST(TowerData, RaisesOneLevelAtATimeUpToTheLastAndSwitchesTheVisuals) {
  towers_test::TowerTestWorld world;
  TowerData& data =
      *world.Tower<vornhold::ShootEnemies>({0, 0}, 1, 1).gameObject().GetComponent<TowerData>();
  world.Tick();
  EXPECT_EQ(data.currentLevelIndex, 0);
  EXPECT_EQ(Visuals(data), (std::vector<bool>{true, false, false}));
  // Two raises go from index 0 to 2, the last of three levels, so the third raise below must
  // change nothing.
  data.increaseLevel();
  data.increaseLevel();
  EXPECT_EQ(data.currentLevelIndex, 2);
  EXPECT_EQ(data.getNextLevel(), nullptr);
  data.increaseLevel();
  EXPECT_EQ(data.currentLevelIndex, 2);
  EXPECT_EQ(Visuals(data), (std::vector<bool>{false, false, true}));
  // A pooled copy enabled again starts at its first level.
  data.gameObject().SetActive(false);
  data.gameObject().SetActive(true);
  EXPECT_EQ(data.currentLevelIndex, 0);
  EXPECT_EQ(Visuals(data), (std::vector<bool>{true, false, false}));
}

TEST(TowerData, ALevelWithoutVisualLeavesTheVisualsAndAStaleIndexIsMended) {
  towers_test::TowerTestWorld world;
  TowerData& data =
      *world.Tower<vornhold::ShootEnemies>({0, 0}, 1, 1).gameObject().GetComponent<TowerData>();
  world.Tick();
  vornhold::TowerLevel bare = data.levels[1];
  bare.visualization = nullptr;
  // Written back first, so that the level passed to SetCurrentLevel equals entry 1 of the list.
  data.levels[1] = bare;
  data.SetCurrentLevel(bare);
  EXPECT_EQ(data.currentLevelIndex, 1);
  EXPECT_TRUE(data.levels[0].visualization->activeSelf()) << "nothing was switched";
  // Index 2 has no next level, so a non-null answer below shows that the lookup went back to index
  // 1 first.
  data.currentLevelIndex = 2;  // stale
  ASSERT_NE(data.getNextLevel(), nullptr);
  EXPECT_EQ(data.currentLevelIndex, 1);
  EXPECT_EQ(*data.getNextLevel(), data.levels[2]);
}

}  // namespace
