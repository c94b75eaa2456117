/*
 * Drives the leaderboard controller against a scripted platform that records posts, screens and
 * sign-outs. LogIn only asks, and a test supplies the outcome with Answer, which reaches the game
 * on a tick. A successful sign-in posts six store values and then sets the static flag that the
 * button follows. ShowLeaderBoard posts them again when signed in and opens the screen either way.
 */
#include "services/LeaderboardController.h"

#include <gtest/gtest.h>

#include "services/CheckLeaderboardAvailable.h"
#include "services/LeaderboardIds.h"
#include "tests/services/ServicesFixture.h"

namespace {

using vornhold::LeaderboardController;
using Posted = vornhold::platform::ScriptedLeaderboards::Posted;

// Drops the posts the platform turned down and keeps the order of the rest.
std::vector<std::pair<std::string, int64_t>> Accepted(const std::vector<Posted>& posted) {
  std::vector<std::pair<std::string, int64_t>> out;
  for (const Posted& p : posted)
    if (p.accepted) out.emplace_back(p.boardId, p.score);
  return out;
}

class LeaderboardTest : public services_test::ServicesFixture {
 protected:
  // The build function fills controller_ and button_ during the load at the end of this
  // constructor. They point into the Map scene, so they must not be used once another scene has
  // replaced it.
  LeaderboardTest() {
    engine.sceneManager().AddNamed("Map", [this](engine::Scene& s) {
      content::AddServiceObjects(s);
      controller_ = &content::AddLeaderboardController(s.CreateObject("Leaderboard"));
      button_ = &s.CreateObject("LeaderboardBtn");
      s.CreateObject("Check").AddComponent<vornhold::CheckLeaderboardAvailable>().LeaderboardBtn =
          button_->ref();
    });
    // All six values differ, so a score sent to the wrong board cannot go unnoticed. The coins
    // come close to the 32-bit limit of 2147483647.
    store().SetInt("WinHard", 1);
    store().SetInt("WinMedium", 2);
    store().SetInt("WinEasy", 3);
    store().SetInt("CountLevelPass", 4);
    store().SetInt("VictoryTimes", 5);
    store().SetInt("Money", 2000000000);
    Load("Map");
  }
  vornhold::platform::ScriptedLeaderboards& boards() { return platform.leaderboards(); }
  // The order here is the order of posting, which the tests compare as well.
  std::vector<std::pair<std::string, int64_t>> AllSix() const {
    return {{std::string(vornhold::LeaderboardIds::leaderboard_hard_wins), 1},
            {std::string(vornhold::LeaderboardIds::leaderboard_medium_wins), 2},
            {std::string(vornhold::LeaderboardIds::leaderboard_easy_wins), 3},
            {std::string(vornhold::LeaderboardIds::leaderboard_level_unlocks), 4},
            {std::string(vornhold::LeaderboardIds::leaderboard_number_of_victories), 5},
            {std::string(vornhold::LeaderboardIds::leaderboard_total_coins), 2000000000}};
  }

  LeaderboardController* controller_ = nullptr;
  engine::GameObject* button_ = nullptr;
};

TEST_F(LeaderboardTest, RankingBeforeAnySignInPostsNothingAndStillOpensTheScreen) {
  controller_->ShowLeaderBoard();
  EXPECT_TRUE(boards().posted().empty());
  EXPECT_EQ(boards().screensShown(), 1);
}

TEST_F(LeaderboardTest, ASuccessfulSignInPostsTheSixBoardsInOrderThenMarksTheSignIn) {
  controller_->LogIn();
  engine.Tick();
  EXPECT_TRUE(boards().posted().empty()) << "posted before the platform answered";
  EXPECT_FALSE(LeaderboardController::isSignInLB);
  boards().Answer(true);
  engine.Tick();
  EXPECT_EQ(Accepted(boards().posted()), AllSix());
  // The total equals the accepted count, so no refused post is hidden by the filter above.
  EXPECT_EQ(boards().posted().size(), 6u);
  EXPECT_TRUE(LeaderboardController::isSignInLB);
}

TEST_F(LeaderboardTest, BoardsChangeOnlyAtSignInAndRankingFromTheStoreAsItIsThen) {
  // An answer given before the request is held until LogIn asks for it.
  boards().Answer(true);
  controller_->LogIn();
  engine.Tick();
  store().SetInt("VictoryTimes", 6);  // a victory
  store().SetInt("Money", 150);       // coins spent
  engine.RunTicks(5);
  EXPECT_EQ(boards().posted().size(), 6u);
  controller_->ShowLeaderBoard();
  ASSERT_EQ(boards().posted().size(), 12u);
  // The second round fills places 6 to 11, so 10 is the number of victories and 11 the coins. The
  // coins fell from 2000000000 to 150, which shows that the current value is sent and not the best
  // one.
  EXPECT_EQ(boards().posted()[10].score, 6);
  EXPECT_EQ(boards().posted()[11].score, 150);
  EXPECT_EQ(boards().screensShown(), 1);
}

TEST_F(LeaderboardTest, TheButtonFollowsTheSignInAndSigningOutKeepsTheFlag) {
  engine.Tick();
  EXPECT_FALSE(button_->activeSelf()) << "not signed in at launch";
  controller_->LogIn();
  boards().Answer(false);
  // The second tick gives the button a frame to react after the answer has arrived.
  engine.RunTicks(2);
  EXPECT_FALSE(LeaderboardController::isSignInLB);
  EXPECT_FALSE(button_->activeSelf());
  EXPECT_TRUE(boards().posted().empty());

  controller_->LogIn();
  boards().Answer(true);
  engine.RunTicks(2);
  EXPECT_TRUE(button_->activeSelf());

  controller_->OnLogOut();
  engine.Tick();
  EXPECT_EQ(boards().signOuts(), 1);
  EXPECT_TRUE(LeaderboardController::isSignInLB);
  EXPECT_TRUE(button_->activeSelf());
  controller_->ShowLeaderBoard();
  // These six are from the sign-in. The flag is still set, so posting must depend on the
  // platform's own sign-in state and not on the flag.
  EXPECT_EQ(boards().posted().size(), 6u) << "posted while signed out";
}

TEST_F(LeaderboardTest, AnAnswerAfterTheMenuIsGoneStillPostsAndSignsIn) {
  controller_->LogIn();
  // This replaces the scene that held the controller while the request is open, so handling the
  // answer must not rely on that object.
  Load("Level");
  boards().Answer(true);
  engine.Tick();
  EXPECT_EQ(Accepted(boards().posted()), AllSix());
  EXPECT_TRUE(LeaderboardController::isSignInLB);
}

}  // namespace
