/*
 * Drives the in-level menu through the whole game by clicks and the back key, and checks what it
 * does to the clock, the store and the scene. The tests start in the first level, open the menu,
 * and either let its pop-in run out or cut it short. The engine's time scale is the state to
 * watch: it drops to 0 once the pop-in ends, and leaving the menu brings it back to 1.
 */
#include "flow/Menu_Ingame.h"

#include <gtest/gtest.h>

#include "battle/GameManagerBehavior.h"
#include "core/ProgressDefaults.h"
#include "engine/input/Input.h"
#include "frontend/MainSetting.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::Menu_Ingame;

// The in-level menu of the first level, opened from the HUD's menu button.
class InLevelMenu : public frontend_test::GameWorld {
 protected:
  InLevelMenu() {
    // The first-run values go in before Level and Grade, so the two set here are the ones the
    // level starts with.
    vornhold::WriteFirstRunValues(store);
    store.SetInt("Level", 0);
    store.SetInt("Grade", 2);
    Load(1);
  }
  Menu_Ingame& menu() { return Get<Menu_Ingame>(); }
  void Open() {
    Click(*engine.FindByPath("/Canvas/btn_Menu"));
    EXPECT_TRUE(menu().panel_menu->activeSelf());
  }
  float& timeScale() { return engine.time().timeScale; }
};

TEST_F(InLevelMenu, ItPausesTheBattleOnceItHasPoppedIn) {
  timeScale() = 2;
  Open();
  EXPECT_GT(menu().panel_Dialog->transform().localScale.x, 1.1f) << "popping in from 1.2";
  EXPECT_NE(timeScale(), 0);
  Run(0.55);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(menu().panel_Dialog->transform().localScale.x, 1);
}

TEST_F(InLevelMenu, ItOpensOverABattleAlreadyPausedAndResumeRestartsIt) {
  timeScale() = 0;
  Open();
  Run(0.55);
  EXPECT_EQ(menu().panel_Dialog->transform().localScale.x, 1) << "the pop-in plays while paused";
  Click(menu().btn_Resume);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(menu().panel_menu->activeSelf());
}

TEST_F(InLevelMenu, LeavingBeforeThePopInEndsDoesNotPauseTheBattleLater) {
  Open();
  Click(menu().btn_Resume);
  // Past the 0.55 s at which an open menu has paused the battle, so a pause left pending by the
  // closed one would show.
  Run(0.6);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(InLevelMenu, ExitWhilePausedStillGoesHomeWithoutAnAd) {
  // Any value but 0 would do: it makes the 0 written by Exit visible.
  store.SetInt("IDSceneIsLoaded", 1);
  Open();
  Run(0.6);
  ASSERT_EQ(timeScale(), 0);
  Click(menu().btn_Exit);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(store.GetInt("IDSceneIsLoaded"), 0);
  EXPECT_EQ(menu().panel_Dialog->transform().localScale.x, 0);
  Run(2.05);
  EXPECT_EQ(Scene(), "GameMenu");
  EXPECT_TRUE(platform.videoAds().shown().empty());
}

TEST_F(InLevelMenu, ReplayLoadsTheSameLevelAtOnceWithItsLevelAndGrade) {
  Open();
  Run(0.6);
  Click(menu().btn_Replay);
  EXPECT_EQ(timeScale(), 1);
  engine.Tick();  // the reloaded level starts
  EXPECT_EQ(Scene(), "Level01");
  EXPECT_EQ(Get<vornhold::GameManagerBehavior>().MONEY(), 210) << "a fresh level";
  EXPECT_EQ(store.GetInt("Level"), 0);
  EXPECT_EQ(store.GetInt("Grade"), 2);
  EXPECT_TRUE(Get<vornhold::GameManagerBehavior>().Level_Infor->text.ends_with("MEDIUM"));
}

TEST_F(InLevelMenu, SettingsSwapsTheMenuForTheSettingsPage) {
  Open();
  // Pressed before the pop-in ends, so the menu has paused nothing yet and the 0 checked last is
  // the settings page's doing.
  Click(menu().btn_Setting);
  EXPECT_FALSE(menu().panel_menu->activeSelf());
  EXPECT_TRUE(Get<vornhold::MainSetting>().panel_Setting->activeSelf());
  EXPECT_EQ(timeScale(), 1);
  Run(0.55);
  EXPECT_EQ(timeScale(), 0) << "the page pauses the level on its own";
}

TEST_F(InLevelMenu, TheBackKeyOpensIt) {
  engine.input().QueueKeyDown(engine::Key::Escape);
  engine.Tick();
  EXPECT_TRUE(menu().panel_menu->activeSelf());
}

}  // namespace
