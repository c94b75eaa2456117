/*
 * Tests the simulated ads, leaderboard and network services, steered by script text that
 * ScenarioRunner runs. Commands queue answers, calls such as Show, Authenticate and Get take them,
 * and the callbacks have run once the engine has ticked, so the tests tick before they look at
 * results. The dump command reports what was asked of the services. Run gives 0 for a script that
 * went through and 2 for one with a malformed command.
 */
#include "platform/ScriptedPlatform.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"

namespace {

using vornhold::platform::ShowResult;

// The order of the members matters: the platform is built on the engine, and the runner refers to
// the engine and both streams, so it is declared last and destroyed first.
class PlatformScripted : public ::testing::Test {
 protected:
  PlatformScripted() { platform_.AddTo(runner_); }
  int Run(const std::string& script) { return runner_.RunText(script, "test.vhs"); }

  engine::Engine engine_;
  vornhold::platform::ScriptedPlatform platform_{engine_};
  std::ostringstream out_, err_;
  engine::ScenarioRunner runner_{engine_, out_, err_};
};

TEST_F(PlatformScripted, TheServicesAreTheEnginesWhileThePlatformLives) {
  EXPECT_EQ(engine_.service<vornhold::platform::RewardedVideoAds>(), &platform_.videoAds());
  EXPECT_EQ(engine_.service<vornhold::platform::BannerAds>(), &platform_.bannerAds());
  EXPECT_EQ(engine_.service<vornhold::platform::Leaderboards>(), &platform_.leaderboards());
  // The inner block ends the platform's life before the lookup, so a null here shows that its
  // destructor withdraws the service from the engine.
  engine::Engine other;
  { vornhold::platform::ScriptedPlatform gone(other); }
  EXPECT_EQ(other.service<vornhold::platform::RewardedVideoAds>(), nullptr);
}

TEST_F(PlatformScripted, ScriptsSetReadinessAndTheAnswersOfVideosAndSignIns) {
  auto& video = platform_.videoAds();
  std::vector<ShowResult> results;
  video.Show("video", [&](ShowResult r) { results.push_back(r); });  // open until answered
  ASSERT_EQ(Run("ads ready rewardedVideo false\n"
                "ads next skipped\n"   // ends the open video
                "ads next finished\n"  // waits for the next one
                "ads interstitial fail\n"
                "leaderboard auth ok\n"
                "frames 1\n"),
            0)
      << err_.str();
  EXPECT_FALSE(video.IsReady("rewardedVideo"));
  EXPECT_TRUE(video.IsReady("video"));
  // Only the open video was answered by the script; "finished" is still queued and goes to the
  // Show below.
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
  video.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
  engine_.Tick();
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
  EXPECT_TRUE(platform_.bannerAds().loadsFail());
  bool signedIn = false;
  platform_.leaderboards().Authenticate([&](bool ok) { signedIn = ok; });
  engine_.Tick();
  EXPECT_TRUE(signedIn);
}

TEST_F(PlatformScripted, AMisspelledCommandStopsTheScriptAsABadScript) {
  for (const char* line :
       {"ads ready video maybe", "ads next done", "ads later", "ads ready", "leaderboard auth yes",
        "leaderboard login ok", "ads interstitial loads"}) {
    // Empties the stream, since the usage text of an earlier line would otherwise satisfy the
    // check.
    err_.str("");
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_NE(err_.str().find("usage:"), std::string::npos) << err_.str();
  }
}

// A body repeated past the size the game takes fails as it would over the network, and is never
// built whole: five thousand characters a million times would take 5 GB first.
TEST_F(PlatformScripted, ARepeatedReplyOverTheBoundFailsWithoutBeingBuilt) {
  using vornhold::platform::HttpsReply;
  constexpr size_t kKept = vornhold::platform::HttpsClient::kMaxReplyBytes + 1;
  const auto& waiting = platform_.https().answersWaiting();
  // The text has 19 characters, and 19 times 55189 is 1048591: length() gives that full size while
  // the stored body stays within kKept.
  ASSERT_EQ(Run("net reply \"2026-12-24/10:00:00\" x55189"), 0) << err_.str();
  ASSERT_EQ(waiting.size(), 1u);
  ASSERT_LE(waiting.back().body.size(), kKept) << "built whole";
  EXPECT_EQ(waiting.back().length(), 1048591u);
  // 5000 times 1000000 is 5000000000, more than 32 bits can hold, so the length needs a wider
  // type.
  ASSERT_EQ(Run("net reply \"" + std::string(5000, 'r') + "\" x1000000"), 0) << err_.str();
  EXPECT_LE(waiting.back().body.size(), kKept);
  EXPECT_EQ(waiting.back().length(), 5000000000u);
  ASSERT_EQ(Run("net reply \"2026-12-24/10:00:00\" x2"), 0) << err_.str();
  EXPECT_EQ(waiting.back().body, "2026-12-24/10:00:002026-12-24/10:00:00") << "within the bound";
  std::vector<HttpsReply> replies;
  // The three requests take the waiting answers in the order they were queued: the two oversized
  // ones fail and the 38-byte one succeeds.
  for (int i = 0; i < 3; ++i)
    platform_.https().Get("https://t/timespan.php", [&](HttpsReply r) { replies.push_back(r); });
  engine_.Tick();
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_FALSE(replies[0].ok);
  EXPECT_NE(replies[1].error.find("longer than 4096 bytes"), std::string::npos) << replies[1].error;
  EXPECT_TRUE(replies[2].ok);
  ASSERT_EQ(Run("dump"), 0);
  EXPECT_NE(out_.str().find("\"bytes\": 5000000000"), std::string::npos);
  // The first count is too large for 64 bits, the second has no digits, and the third lacks the
  // "x" before its number.
  for (const char* line : {"net reply x x99999999999999999999", "net reply x x", "net reply x 5"}) {
    err_.str("");
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_NE(err_.str().find("usage:"), std::string::npos) << err_.str();
  }
}

TEST_F(PlatformScripted, DumpListsTheAdsShownAndTheScoresPostedWithoutIdsInTheClear) {
  platform_.videoAds().Initialize("1234567890", false);
  platform_.videoAds().Show("", nullptr);
  // The answer is queued before the sign-in that takes it. The callbacks in this test are null,
  // which the calls have to accept.
  platform_.leaderboards().Answer(true);
  platform_.leaderboards().Authenticate(nullptr);
  engine_.Tick();
  platform_.leaderboards().ReportScore(int64_t{5000000000}, "coins", nullptr);
  platform_.leaderboards().ShowLeaderboardUI();
  ASSERT_EQ(Run("dump\n"), 0) << err_.str();
  // Everything written to out_ is parsed as one document, so the dump has to be the script's only
  // output.
  const auto dump = nlohmann::json::parse(out_.str());
  const auto& ads = dump["platform"]["ads"];
  // An empty placement is shown as "video", with the name as given kept under "requested". No
  // answer was queued for the video, so its result stays "open".
  EXPECT_EQ(ads["shown"][0]["placement"], "video");
  EXPECT_EQ(ads["shown"][0]["requested"], "");
  EXPECT_EQ(ads["shown"][0]["result"], "open");
  EXPECT_EQ(ads["initializations"][0]["gameId"], "...7890");
  const auto& board = dump["platform"]["leaderboard"];
  EXPECT_EQ(board["posted"][0]["board"], "coins");
  EXPECT_EQ(board["posted"][0]["score"], int64_t{5000000000});
  EXPECT_EQ(board["signIns"][0], "ok");
  EXPECT_EQ(board["screensShown"], 1);
}

}  // namespace
