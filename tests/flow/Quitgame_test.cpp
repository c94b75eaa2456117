/*
 * Tests the exit dialog of the menu scene: how it opens, how Back and Quit leave it, and how
 * AdsFlag follows. The flag goes to 0 when the panel comes up and returns to 1 through Back or
 * OnClick.
 */
#include "flow/Quitgame.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::Quitgame;

// The menu's exit dialog, opened from the level map's Exit button.
class ExitDialog : public frontend_test::GameWorld {
 protected:
  ExitDialog() { Load("GameMenu"); }
  Quitgame& quit() { return Get<Quitgame>(); }
  void Open() {
    // Activates the panel directly instead of clicking through the level map, then waits for it to
    // settle before buttons are pressed.
    quit().Panel_Quit->SetActive(true);
    Run(0.55);
  }
};

TEST_F(ExitDialog, OpeningItClearsAdsFlagAndBackSetsItAndCloses) {
  store.SetInt("AdsFlag", 1);
  Open();
  EXPECT_EQ(store.GetInt("AdsFlag"), 0);
  Click(quit().Back);
  EXPECT_EQ(store.GetInt("AdsFlag"), 1);
  EXPECT_FALSE(quit().Panel_Quit->activeSelf());
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(ExitDialog, QuitEndsTheApplicationAndShowsTheFarewell) {
  Open();
  Click(quit().Quit);
  // Quitting only raises a request on the engine, so the test can go on to check the farewell
  // panel.
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(quit().Panel_AfterQuit->activeSelf());
  EXPECT_EQ(store.GetInt("AdsFlag"), 0) << "only Back and OnClick set it";
  quit().OnClick();
  EXPECT_EQ(store.GetInt("AdsFlag"), 1);
}

TEST_F(ExitDialog, TheBackKeyInTheMenuOpensIt) {
  engine.input().QueueKeyDown(engine::Key::Escape);
  engine.Tick();
  EXPECT_TRUE(quit().Panel_Quit->activeSelf());
  EXPECT_TRUE(platform.videoAds().shown().empty()) << "no ad on the back key";
}

}  // namespace
