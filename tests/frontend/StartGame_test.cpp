/*
 * Follows the title panel as it drops in to posIn, leaves to posOut after Start is pressed, and
 * gives way to the map panel. Time is advanced in steps chosen to land before and after each
 * change, and clicks go through the real buttons of the GameMenu scene.
 */
#include "frontend/StartGame.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "frontend/SceneShopController.h"
#include "frontend/SelectLevel.h"
#include "tests/frontend/GameWorld.h"

namespace {

using vornhold::StartGame;

class TitleScreen : public frontend_test::GameWorld {
 protected:
  // Loading here means each test begins with the title still above the screen and its drop-in
  // ahead of it.
  TitleScreen() { Load("GameMenu"); }
  StartGame& title() { return Get<StartGame>(); }
  engine::Vec2 position() { return title().panelStart->rectTransform()->anchoredPosition; }
};

TEST_F(TitleScreen, TheTitleDropsInAndStartOpensTheMapOnceItHasLeft) {
  EXPECT_GT(position().y, 700) << "it starts above the screen";
  Run(title().duration + 0.05);
  EXPECT_EQ(position(), title().posIn);
  engine::AudioSource* sound = title().btn_Start->GetComponent<engine::AudioSource>();
  ASSERT_NE(sound, nullptr);
  Click(title().btn_Start);
  EXPECT_EQ(sound->oneShotCount, 1) << "the button's own clip";
  // The map must still be closed 0.9 seconds after the click and open by 1.05, which ties its
  // opening to the end of the title's exit.
  Run(0.9);
  EXPECT_FALSE(title().panelMap->activeSelf());
  Run(0.15);
  EXPECT_TRUE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posOut);
}

TEST_F(TitleScreen, StartPressedWhileTheTitleDropsInStillLeavesAndOpensTheMap) {
  // The press comes during the drop-in, so the final check on posOut shows that the entrance does
  // not pull the title back to posIn.
  Run(0.3);
  Click(title().btn_Start);
  Run(1.05);
  EXPECT_TRUE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posOut);
}

TEST_F(TitleScreen, MorePlaysItsClipAndNothingElse) {
  Run(1.05);
  Click(title().btn_More);
  EXPECT_EQ(title().btn_More->GetComponent<engine::AudioSource>()->oneShotCount, 1);
  // Longer than the 1.05 seconds Start needs to open the map, so a late opening would be seen too.
  Run(1.1);
  EXPECT_FALSE(title().panelMap->activeSelf());
  EXPECT_EQ(position(), title().posIn);
}

}  // namespace

namespace {

// The menu asks for the leaderboard sign-in once per run: a refusal is not
// asked again each time the player leaves the title.
TEST_F(TitleScreen, StartAsksForTheSignInOncePerRun) {
  auto& boards = platform.leaderboards();
  Run(1);
  Click(title().btn_Start);
  ASSERT_EQ(boards.signIns().size(), 1u);
  boards.Answer(false);
  Run(1.1);
  // To the shop and back: the title comes in again.
  Click(Get<vornhold::SelectLevel>().btn_Upgrade);
  Run(2.1);
  ASSERT_EQ(Scene(), "Upgrade");
  Click(Get<vornhold::SceneShopController>().btn_Back);
  Run(1.2);
  ASSERT_EQ(Scene(), "GameMenu");
  Run(1);
  Click(title().btn_Start);
  // The count stays at 1 although the menu was left and entered again, so the record of having
  // asked must outlast one visit to the scene.
  EXPECT_EQ(boards.signIns().size(), 1u);
  EXPECT_FALSE(vornhold::LeaderboardController::isSignInLB);
}

}  // namespace
