/*
 * Tests the defeat panel: bringing the health to 0 raises it, Finish leads home, and progress
 * stays untouched. Both tests drive the level state and the panels of EndPanelsWorld.
 */
#include "flow/GameOver.h"

#include <gtest/gtest.h>

#include "tests/flow/EndPanelsWorld.h"

namespace {

class GameOverTest : public flow_test::EndPanelsWorld {};

TEST_F(GameOverTest, ADefeatWritesNothingAndFinishOnlyLeavesTheLevel) {
  // Values other than 0, so that a key being cleared would show up as well.
  for (const char* key : {"StarLevel_0", "StarCount", "CountLevelPass", "Money", "WinEasy"})
    store.SetInt(key, 1);
  store.SetInt("Grade", 1);
  store.SetInt("IDSceneIsLoaded", 1);
  engine.time().timeScale = 2;
  level().Health(0);  // the level state counts the defeat and slides the panel in
  // Taken after the defeat has been counted, so the loop below sees only what Finish changes.
  const engine::ProgressStore::EntryMap atDefeat = store.Entries();
  ASSERT_TRUE(defeatPanel().activeSelf());
  EXPECT_EQ(store.GetInt("DefeatTimes"), 1);
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_EQ(defeat().LoseAnimator->triggerHistory, (std::vector<std::string>{"Running"}));
  EXPECT_EQ(toolbar().btn_x2->transform().localScale.x, 0);

  // The click goes through real hit-testing, so the panel must have slid into place first.
  Run(1.6);
  ASSERT_TRUE(Click(defeat().btn_Finish->gameObject()));
  EXPECT_EQ(store.GetInt("IDSceneIsLoaded"), 0);
  EXPECT_EQ(store.GetInt("VictoryTimes"), 0);
  for (const auto& [key, value] : atDefeat)
    if (key != "IDSceneIsLoaded") {
      EXPECT_EQ(store.GetInt(key), value.i) << key;
    }
  Run(2.05);
  EXPECT_EQ(Scene(), "GameMenu");
}

TEST_F(GameOverTest, OfTwoPanelsBroughtUpTheLaterStays) {
  store.SetInt("Grade", 1);
  victoryPanel().SetActive(true);
  level().Health(0);
  EXPECT_TRUE(defeatPanel().activeSelf());
  EXPECT_FALSE(victoryPanel().activeSelf());
  // The reverse order, so the rule is shown to hold for either panel.
  victoryPanel().SetActive(true);
  EXPECT_FALSE(defeatPanel().activeSelf());
}

}  // namespace
