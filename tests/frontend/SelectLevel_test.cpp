/*
 * Drives the level map by clicking its buttons and advancing game time, then checks the store, the
 * panels, the ads and the current scene. Tests write progress to the store before opening the map,
 * because what it shows is set from those values. From there a level click brings up the grade
 * chooser, and a grade click leads to the loadout.
 */
#include "frontend/SelectLevel.h"

#include <gtest/gtest.h>

#include "frontend/StartGame.h"
#include "services/DataManager.h"
#include "tests/frontend/GameWorld.h"
#include "towers/PickGun.h"

namespace {

using vornhold::SelectLevel;

// The level map, reached from the title as a player reaches it.
class LevelMap : public frontend_test::GameWorld {
 protected:
  // Loads the scene afresh, so a test may call it repeatedly while the store keeps its values. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void OpenMap() {
    Load("GameMenu");
    Run(1.0);  // the title drops in
    Click(Get<vornhold::StartGame>().btn_Start);
    Run(1.05);
    ASSERT_TRUE(map().gameObject().activeInHierarchy());
  }
  SelectLevel& map() { return Get<SelectLevel>(); }
  float chooserScale() { return map().panelStart->transform().localScale.x; }
  int OpenLevels() {
    int open = 0;
    for (auto& level : map().panel_Level) open += level->activeSelf() ? 1 : 0;
    return open;
  }
};

TEST_F(LevelMap, TheFirstVisitRaisesTheTutorialCounterOnceAndOnlyLevelOneIsOpen) {
  OpenMap();
  EXPECT_EQ(store.GetInt("TutNum"), 1);
  EXPECT_EQ(vornhold::DataManager::Instance()->CheckTutorial(), 1);
  EXPECT_EQ(OpenLevels(), 1);
  EXPECT_EQ(map().text_TotalStar->text, "X 0");
  EXPECT_EQ(chooserScale(), 0);
  OpenMap();
  EXPECT_EQ(store.GetInt("TutNum"), 1) << "raised only while it reads 0";
}

// The expected count is passed + 1 held within 1 to 20: 11 opens 12, 20 stays at 20 and -1 gives
// 1. INT32_MAX is there because adding one before clamping would overflow.
TEST_F(LevelMap, LevelsOpenUpToCountLevelPassAndNoFurtherThanTheList) {
  // Beyond either end (an edited file) the first level still opens and nothing past the list.
  for (const auto& [passed, open] :
       {std::pair{1, 2}, std::pair{2, 3}, std::pair{11, 12}, std::pair{19, 20}, std::pair{20, 20},
        std::pair{-1, 1}, std::pair{INT32_MIN, 1}, std::pair{INT32_MAX, 20}}) {
    SCOPED_TRACE(passed);
    store.SetInt("CountLevelPass", passed);
    store.SetInt("StarCount", 7);
    OpenMap();
    EXPECT_EQ(OpenLevels(), open);
    EXPECT_EQ(map().text_TotalStar->text, "X 7");
    EXPECT_EQ(map().btn_Level.size(), 20u);
    EXPECT_EQ(map().panel_Level.size(), 20u) << "every level has a scene";
    // The level after the last one open is still locked.
    if (open < 20) {
      // Levels count from zero, so the number open is also the index of the first locked one: with
      // 2 passed, 0 to 2 are open and 3 is locked.
      EXPECT_FALSE(map().btn_Level[open]->gameObject().activeInHierarchy());
    }
  }
}

TEST_F(LevelMap, ALevelThenAGradeStoreBothAndOpenTheLoadout) {
  struct Case {
    // A pointer to member, since each case reloads the scene and must click the button of the new
    // map.
    engine::Ref<engine::Button> SelectLevel::*button;
    int32_t grade;
  };
  for (const Case& c : {Case{&SelectLevel::btn_Easy, 1}, Case{&SelectLevel::btn_Medium, 2},
                        Case{&SelectLevel::btn_Hard, 3}}) {
    SCOPED_TRACE(c.grade);
    // One level passed opens indices 0 and 1, which makes the click on index 1 possible.
    store.SetInt("CountLevelPass", 1);
    OpenMap();
    Click(map().btn_Level[1]);
    EXPECT_EQ(store.GetInt("Level"), 1);
    EXPECT_GT(chooserScale(), 1.05f) << "popping in from 1.1";
    Run(0.55);
    EXPECT_FLOAT_EQ(chooserScale(), 1);
    Click(map().*c.button);
    EXPECT_EQ(store.GetInt("Grade"), c.grade);
    EXPECT_EQ(chooserScale(), 0);
    EXPECT_TRUE(map().panel_PickGun->activeSelf());
  }
}

TEST_F(LevelMap, AGradeChosenDuringThePopInKeepsTheChooserHidden) {
  OpenMap();
  Click(map().btn_Level[0]);
  // No time passes between the two clicks, so the pop-in is still running; 0.6 seconds outlasts it
  // and would reveal a late write to the scale.
  Click(map().btn_Easy);
  Run(0.6);
  EXPECT_EQ(chooserScale(), 0);
}

TEST_F(LevelMap, BackOnTheLoadoutKeepsLevelAndGradeAndTheNextLevelOverwritesLevel) {
  store.SetInt("CountLevelPass", 2);
  OpenMap();
  Click(map().btn_Level[2]);
  Run(0.55);
  Click(map().btn_Hard);
  Run(0.55);
  Click(Get<vornhold::PickGun>().btn_Back);
  EXPECT_EQ(store.GetInt("Level"), 2);
  EXPECT_EQ(store.GetInt("Grade"), 3);
  Click(map().btn_Level[0]);
  EXPECT_EQ(store.GetInt("Level"), 0);
}

TEST_F(LevelMap, TheSettingsButtonsOwnDrawShowsAnInterstitialOnTwoAndAVideoOnOne) {
  Load("GameMenu");
  engine.Tick();  // the interstitial has loaded
  struct Case {
    int32_t r;
    size_t videos;
    int interstitials;
  };
  size_t videos = 0;
  // Both counts accumulate across the cases, so the video from draw 1 is still counted at draw 2.
  for (const Case& c : {Case{3, 0, 0}, Case{4, 0, 0}, Case{1, 1, 0}, Case{2, 1, 1}}) {
    SCOPED_TRACE(c.r);
    SelectLevel::ShowSettingsAd(engine, c.r);
    videos = platform.videoAds().shown().size();
    EXPECT_EQ(videos, c.videos);
    EXPECT_EQ(platform.bannerAds().records().front()->shows, c.interstitials);
  }
}

TEST_F(LevelMap, ExitShowsAVideoThenTheDialog) {
  OpenMap();
  Click(map().btn_Exit);
  ASSERT_EQ(platform.videoAds().shown().size(), 1u);
  EXPECT_EQ(platform.videoAds().shown()[0].requested, "video");
  EXPECT_TRUE(map().Panel_Exit->activeSelf());
}

TEST_F(LevelMap, RankingPostsNothingBeforeASignInAndStillOpensTheBoards) {
  OpenMap();
  Click(map().btn_Ranking);
  EXPECT_EQ(platform.leaderboards().screensShown(), 1);
  EXPECT_TRUE(platform.leaderboards().posted().empty());
}

TEST_F(LevelMap, UpgradeGoesToTheShopThroughTheGatesWithNoAd) {
  OpenMap();
  Click(map().btn_Upgrade);
  // The scene changes between 1.9 and 2.1 seconds after the click.
  Run(1.9);
  EXPECT_EQ(Scene(), "GameMenu");
  Run(0.2);
  EXPECT_EQ(Scene(), "Upgrade");
  EXPECT_TRUE(platform.videoAds().shown().empty());
}

TEST_F(LevelMap, UpgradeDoesNothingWhileIsClickIsSet) {
  OpenMap();
  // The flag belongs to the map just loaded, so it is set after opening; 2.2 seconds is longer
  // than an accepted click needs to reach the shop.
  map().isClick = true;
  Click(map().btn_Upgrade);
  Run(2.2);
  EXPECT_EQ(Scene(), "GameMenu");
}

}  // namespace
