/*
 * Tests what a win settles and how the victory panel leads home. Showing the panel triggers the
 * settlement of stars, unlock, coins and the grade's win counter, while VictoryTimes waits for
 * Finish. Win() sets the score and then shows the panel, so whatever the settlement reads from the
 * store must be written before it.
 */
#include "flow/Victory.h"

#include <gtest/gtest.h>

#include "core/StoreKeys.h"
#include "tests/flow/EndPanelsWorld.h"

namespace {

class VictoryTest : public flow_test::EndPanelsWorld {
 protected:
  void Win(int32_t score) {
    // The score has to be in place first, because activating the panel settles it at once.
    level().Score(score);
    victoryPanel().SetActive(true);
  }
};

// One win: the store before it and the score, then the values expected afterwards.
struct Settlement {
  const char* name;
  int32_t grade, level, stars, starCount, countLevelPass, score;
  int32_t starsAfter, starCountAfter, countLevelPassAfter, coins;
  const char* counter;  // the win counter raised, or null
};

TEST_F(VictoryTest, SettlesStarsUnlockCoinsAndTheGradesCounter) {
  // Stars become the higher of the old value and the grade, and StarCount grows by the difference:
  // 1 to 3 adds 2. CountLevelPass rises only when it equals the level played, so level 4 with 9
  // passed stays at 9. Coins match whole division of the score by 36 on Easy, 28 on Medium and 20
  // on Hard: 1000 gives 27, 35 and 50.
  const Settlement cases[] = {
      {"Hard after Easy", 3, 0, 1, 1, 0, 1000, 3, 3, 1, 50, "WinHard"},
      {"Easy after Hard keeps the stars", 1, 0, 3, 3, 1, 1000, 3, 3, 1, 27, "WinEasy"},
      {"Medium on a level below the unlock", 2, 4, 0, 6, 9, 1000, 2, 8, 9, 35, "WinMedium"},
      {"a score under the divisor earns nothing", 1, 2, 0, 0, 2, 35, 1, 1, 3, 0, "WinEasy"},
      {"no grade stored", 0, 5, 0, 0, 5, 1000, 0, 0, 6, 0, nullptr},
      {"the last level still unlocks one more", 3, 19, 0, 0, 19, 20, 3, 3, 20, 1, "WinHard"},
  };
  for (const Settlement& c : cases) {
    SCOPED_TRACE(c.name);
    // Also wipes what the fixture stored, so each case starts from its own values alone. Loading
    // the level again gives it fresh components and hidden panels.
    store.DeleteAll();
    store.SetInt("Money", 100);
    store.SetInt("Grade", c.grade);
    store.SetInt("Level", c.level);
    store.SetInt(vornhold::keys::StarLevelKey(c.level), c.stars);
    store.SetInt("StarCount", c.starCount);
    store.SetInt("CountLevelPass", c.countLevelPass);
    Load("Level");
    Win(c.score);
    EXPECT_EQ(store.GetInt(vornhold::keys::StarLevelKey(c.level)), c.starsAfter);
    EXPECT_EQ(store.GetInt("StarCount"), c.starCountAfter);
    EXPECT_EQ(store.GetInt("CountLevelPass"), c.countLevelPassAfter);
    EXPECT_EQ(store.GetInt("Money"), 100 + c.coins);
    EXPECT_EQ(victory().takeMoney, static_cast<float>(c.coins));
    EXPECT_EQ(victory().money->text, std::to_string(c.coins));
    EXPECT_EQ(victory().score->text, "SCORE : " + std::to_string(c.score));
    // Checks all three counters, so raising a wrong one fails too; with no grade stored, all must
    // stay at 0.
    for (const char* counter : {"WinEasy", "WinMedium", "WinHard"})
      EXPECT_EQ(store.GetInt(counter), c.counter && std::string(c.counter) == counter ? 1 : 0)
          << counter;
    EXPECT_EQ(store.GetInt("VictoryTimes"), 0) << "counted only at Finish";
  }
}

TEST_F(VictoryTest, TheWinAtDoubleSpeedBringsTimeBackHidesTheToolbarAndStopsTheMusic) {
  store.SetInt("Grade", 2);
  // Started here so that the later check shows the win stopping it.
  music().Play();
  engine.time().timeScale = 2;
  defeatPanel().SetActive(true);
  Win(500);
  EXPECT_EQ(engine.time().timeScale, 1);
  EXPECT_FALSE(defeatPanel().activeSelf()) << "the later panel stays";
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(vornhold::SoundManager::instance->ButtonClick->clip,
            vornhold::SoundManager::instance->Sound_Victory);
  EXPECT_EQ(toolbar().btn_x2->transform().localScale.x, 0);
  EXPECT_EQ(toolbar().btn_pause->transform().localScale.x, 0);
  EXPECT_EQ(victory().WinAnimator->triggerHistory, (std::vector<std::string>{"Running"}));
}

TEST_F(VictoryTest, FinishCountsTheVictoryAndGoesHomeThroughTheGates) {
  store.SetInt("Grade", 1);
  store.SetInt("IDSceneIsLoaded", 1);
  Win(100);
  Run(victory().kSlideSeconds);  // the panel slides in from above the screen
  ASSERT_TRUE(Click(victory().btn_Finish->gameObject()));
  EXPECT_EQ(store.GetInt("VictoryTimes"), 1);
  EXPECT_EQ(store.GetInt("IDSceneIsLoaded"), 0);
  // Together the two waits bracket the change of scene at about two seconds: still in the level at
  // 1.9, home by 2.1.
  Run(1.9);
  EXPECT_EQ(Scene(), "Level");
  Run(0.2);
  EXPECT_EQ(Scene(), "GameMenu");
}

// Presses that reach the handler before the shield of the trip home is up
// (several in one frame) still count one victory and start one trip.
TEST_F(VictoryTest, FinishPressedAgainCountsTheVictoryOnce) {
  store.SetInt("Grade", 1);
  Win(100);
  Run(victory().kSlideSeconds);
  // Invoked directly, past the hit-testing, so the input shield cannot absorb the repeated
  // presses.
  for (int press = 0; press < 3; ++press) victory().btn_Finish->onClick.Invoke();
  EXPECT_EQ(store.GetInt("VictoryTimes"), 1);
  Run(2.1);
  EXPECT_EQ(Scene(), "GameMenu");
}

TEST_F(VictoryTest, ASettlementRunsEachTimeThePanelComesUp) {
  store.SetInt("Grade", 1);
  // On Easy 360 points give 360 / 36 = 10 coins, so two settlements bring the money from 0 to 20.
  Win(360);
  victoryPanel().SetActive(false);
  victoryPanel().SetActive(true);
  EXPECT_EQ(store.GetInt("Money"), 20);
  EXPECT_EQ(store.GetInt("WinEasy"), 2);
}

}  // namespace
