/*
 * Checks a platform whose ads and sign-ins answer as a script tells them to. The fixture adds the
 * platform's commands to a scenario runner, so script lines and direct calls through platform_ act
 * on the same services. Answers reach their callbacks when a frame runs. The dump command writes
 * what was shown and posted to out_ as JSON, and complaints about a script go to err_.
 */
#include "platform/ScriptedPlatform.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/runner/ScenarioRunner.h"

namespace {

using vornhold::platform::ShowResult;

class PlatformScripted : public ::testing::Test {
 protected:
  // Done in the body because runner_ is declared after platform_ and is only built by then.
  // Without this step the runner would not have the platform's commands.
  PlatformScripted() { platform_.AddTo(runner_); }
  // In these tests 0 means that the script ran through and 2 that a line was refused.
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
  // The platform must take its services out of the engine when it is destroyed, or the engine
  // would go on handing out pointers to a dead object.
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
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
  // Uses up the "finished" that the script left in store. The answer arrives even though the
  // script had set this very placement to not ready.
  video.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
  engine_.Tick();
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
  EXPECT_TRUE(platform_.bannerAds().loadsFail());
  bool signedIn = false;
  // The script gave its "auth ok" before anyone had asked, so the answer has to be kept until this
  // call.
  platform_.leaderboards().Authenticate([&](bool ok) { signedIn = ok; });
  engine_.Tick();
  EXPECT_TRUE(signedIn);
}

TEST_F(PlatformScripted, AMisspelledCommandStopsTheScriptAsABadScript) {
  // The lines cover a wrong value, an unknown subcommand and a missing argument, for both
  // commands.
  for (const char* line :
       {"ads ready video maybe", "ads next done", "ads later", "ads ready", "leaderboard auth yes",
        "leaderboard login ok", "ads interstitial loads"}) {
    // Emptied for each line, so the usage text found below must come from that line.
    err_.str("");
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_NE(err_.str().find("usage:"), std::string::npos) << err_.str();
  }
}

TEST_F(PlatformScripted, DumpListsTheAdsShownAndTheScoresPostedWithoutIdsInTheClear) {
  platform_.videoAds().Initialize("1234567890", false);
  // An empty placement means the default one: the dump lists "video" as shown next to the "" that
  // was requested. No answer is scripted for it, so its result stays "open".
  platform_.videoAds().Show("", nullptr);
  platform_.leaderboards().Answer(true);
  platform_.leaderboards().Authenticate(nullptr);
  engine_.Tick();
  // Five billion does not fit in 32 bits, so a narrowing anywhere between here and the JSON would
  // show.
  platform_.leaderboards().ReportScore(int64_t{5000000000}, "coins", nullptr);
  platform_.leaderboards().ShowLeaderboardUI();
  ASSERT_EQ(Run("dump\n"), 0) << err_.str();
  const auto dump = nlohmann::json::parse(out_.str());
  const auto& ads = dump["platform"]["ads"];
  EXPECT_EQ(ads["shown"][0]["placement"], "video");
  EXPECT_EQ(ads["shown"][0]["requested"], "");
  EXPECT_EQ(ads["shown"][0]["result"], "open");
  // Only the last four characters of the id 1234567890 may appear in the dump.
  EXPECT_EQ(ads["initializations"][0]["gameId"], "...7890");
  const auto& board = dump["platform"]["leaderboard"];
  EXPECT_EQ(board["posted"][0]["board"], "coins");
  EXPECT_EQ(board["posted"][0]["score"], int64_t{5000000000});
  EXPECT_EQ(board["signIns"][0], "ok");
  EXPECT_EQ(board["screensShown"], 1);
}

}  // namespace
