/*
 * Covers the local leaderboards at three levels: the table of scores, the JSON file that keeps it,
 * and the screen that lists it. The file tests sign in, report scores and build another
 * DesktopLeaderboards on the same path to see what was kept. Callbacks and the screen are given a
 * Tick before they are checked, while a reported score is in the file without one.
 */
#include "platform/DesktopLeaderboards.h"

#include <gtest/gtest.h>

#include "platform/ServiceQueue.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/platform/PlatformUi.h"

namespace {

using vornhold::platform::DesktopLeaderboards;
using vornhold::platform::LeaderboardTable;
using Entry = LeaderboardTable::Entry;

TEST(LeaderboardTable, KeepsTheBestDistinctScoresHighestFirstWithTheDayFirstReached) {
  LeaderboardTable table;
  EXPECT_TRUE(table.Report("b", 50, "d1"));
  EXPECT_TRUE(table.Report("b", 70, "d2"));
  EXPECT_FALSE(table.Report("b", 50, "d3")) << "the same value again";
  EXPECT_TRUE(table.Report("b", 60, "d4"));
  // 50 keeps d1, the day it was first reached, though it was reported again on d3.
  EXPECT_EQ(table.Top("b"), (std::vector<Entry>{{70, "d2"}, {60, "d4"}, {50, "d1"}}));
  // Ten new scores, 100 to 109, push out 50, 60 and 70, so 100 is now the last and 99 finds no
  // place.
  for (int64_t s = 100; s < 110; ++s) table.Report("b", s, "later");
  EXPECT_EQ(table.Top("b").size(), LeaderboardTable::kKept);
  EXPECT_EQ(table.Top("b").back().score, 100);
  EXPECT_FALSE(table.Report("b", 99, "x")) << "below a full board";
  EXPECT_TRUE(table.Report("b", int64_t{1} << 40, "x")) << "scores are 64-bit";
  EXPECT_TRUE(table.Top("none").empty());
}

class LeaderboardDesktop : public ::testing::Test {
 protected:
  // The fixed day makes stored entries predictable. Each call gives the same path within a test,
  // which is how the file is reopened.
  DesktopLeaderboards::Def Def() const {
    return {dir_.path() / "leaderboards.json",
            {{"hard", engine::Tr("Hard wins")}, {"coins", engine::Tr("Total coins")}},
            [] { return std::string("2026-12-24"); }};
  }
  void SignIn(DesktopLeaderboards& boards) {
    boards.Authenticate(nullptr);
    engine_.Tick();
  }

  store_test::TempDir dir_;
  engine::Engine engine_;
  vornhold::platform::ServiceQueue queue_{engine_};
};

TEST_F(LeaderboardDesktop, ScoresAreKeptInTheDataFileOnlyWhileSignedIn) {
  std::vector<bool> answers;
  {
    DesktopLeaderboards boards(queue_, Def());
    // Reported before the sign-in, so it is answered false and not stored: the reopened table
    // holds only the 7.
    boards.ReportScore(3, "hard", [&](bool ok) { answers.push_back(ok); });
    SignIn(boards);
    EXPECT_TRUE(boards.IsAuthenticated());
    boards.ReportScore(7, "hard", [&](bool ok) { answers.push_back(ok); });
    boards.ReportScore(500, "coins", nullptr);
    engine_.Tick();
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  DesktopLeaderboards reopened(queue_, Def());
  EXPECT_EQ(reopened.table().Top("hard"), (std::vector<Entry>{{7, "2026-12-24"}}));
  EXPECT_EQ(reopened.table().Top("coins").size(), 1u);
  EXPECT_FALSE(reopened.IsAuthenticated()) << "each run signs in again";
}

TEST_F(LeaderboardDesktop, AnUnreadableFileIsKeptAsideAndTheBoardsStartEmpty) {
  store_test::WriteFile(dir_.path() / "leaderboards.json", "{ not json");
  store_test::LogCapture log;
  DesktopLeaderboards boards(queue_, Def());
  EXPECT_TRUE(boards.table().BoardIds().empty());
  EXPECT_NE(log.text().find("is unusable"), std::string::npos) << log.text();
  // A single name in the folder shows that the bad file was moved rather than copied, and that no
  // new one is written just by starting empty.
  const auto names = dir_.Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_NE(names[0].find("leaderboards.json.corrupt-"), std::string::npos);
  SignIn(boards);
  boards.ReportScore(1, "hard", nullptr);
  // Built with no frame run since the report, so the score must have reached the file within the
  // ReportScore call.
  EXPECT_EQ(DesktopLeaderboards(queue_, Def()).table().Top("hard").size(), 1u);
}

TEST_F(LeaderboardDesktop, TheScreenListsEveryBoardWithItsTopScoresUntilClosed) {
  DesktopLeaderboards boards(queue_, Def());
  SignIn(boards);
  boards.ReportScore(12, "hard", nullptr);
  boards.ReportScore(30, "hard", nullptr);
  // This id is not in Def(), so its board is listed with the id itself as the title. coins is the
  // opposite case: defined but without a score, it shows the empty text.
  boards.ReportScore(4, "elsewhere", nullptr);
  boards.ShowLeaderboardUI();
  engine_.Tick();
  const std::string root = "/LeaderboardCanvas/Backdrop/";
  using platform_test::TextOf;
  EXPECT_EQ(TextOf(engine_.FindByPath(root + "Board hard/Title")), "Hard wins");
  EXPECT_EQ(TextOf(engine_.FindByPath(root + "Board hard/Rank 1")), "1.  30");
  EXPECT_EQ(TextOf(engine_.FindByPath(root + "Board hard/Rank 2")), "2.  12");
  EXPECT_EQ(TextOf(engine_.FindByPath(root + "Board coins/Empty")), "No scores yet");
  EXPECT_EQ(TextOf(engine_.FindByPath(root + "Board elsewhere/Title")), "elsewhere");
  EXPECT_EQ(engine_.FindByPath(root + "SignedOut"), nullptr);
  platform_test::Click(engine_, *engine_.FindByPath(root + "Close"));
  EXPECT_EQ(engine_.FindByPath("/LeaderboardCanvas"), nullptr);
}

}  // namespace
