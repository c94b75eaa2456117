/*
 * Checks how the result of a video turns into a reward: a test asks through ShowAd, scripts the
 * answer and ticks the engine, then reads the store, the flags or the log. What is paid depends on
 * the static flags that are up when the result is handled, not on the placement shown. The loaded
 * scene decides which paying screens can be reached. Other tests count how often the ad service is
 * initialised and check that one manager lives on across scene loads.
 */
#include "services/VideoAdManager.h"

#include <gtest/gtest.h>

#include "tests/engine/StoreTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace {

using services_test::FakeCoinShop;
using services_test::FakeGemShop;
using services_test::FakeWeapon;
using vornhold::platform::ShowResult;

class VideoAdManagerTest : public services_test::ServicesFixture {};

TEST_F(VideoAdManagerTest, ResultsArriveInALaterFrameSoAFlagSetAfterAskingStillPays) {
  Load("Shop");
  // The shop asks for the video first and raises its flag after.
  ads().ShowAd(vornhold::VideoAdManager::kRewardedVideo);
  // Answer queues the result and the next Tick delivers it. The flag raised in between is
  // therefore seen, and the gems go from 0 to 5 in that frame.
  video().Answer(ShowResult::Finished);
  FakeGemShop::isWatchVideoAds = 1;
  EXPECT_EQ(store().GetInt("Gems"), 0) << "paid inside the call that asked";
  engine.Tick();
  EXPECT_EQ(store().GetInt("Gems"), 5);
  EXPECT_EQ(FakeGemShop::isWatchVideoAds, 0);
}

TEST_F(VideoAdManagerTest, AFinishedVideoOfEitherPlacementPaysTheFlaggedScreen) {
  Load("Menu");
  FakeCoinShop::isClickFreeCoins = 1;
  // The plain placement is used here and the rewarded one in the test above; both pay.
  ads().ShowAd(vornhold::VideoAdManager::kVideo);
  video().Answer(ShowResult::Finished);
  engine.Tick();
  // The store starts without this key, so the balance is the one payment of 100.
  EXPECT_EQ(store().GetInt("Money"), 100);
  EXPECT_EQ(FakeCoinShop::isClickFreeCoins, 0);
  ASSERT_EQ(video().shown().size(), 1u);
  EXPECT_EQ(video().shown()[0].placement, "video");
}

TEST_F(VideoAdManagerTest, FailedAndSkippedVideosPayNothingLeaveTheFlagAndSayWhy) {
  struct Case {
    ShowResult result;
    const char* logLine;
  };
  // Both results run in the same engine, and the scene is loaded afresh for each.
  for (const Case& c : {Case{ShowResult::Failed, "I swear this has never happened to me before"},
                        Case{ShowResult::Skipped, "Ad skipped. Son, I am dissapointed in you"}}) {
    SCOPED_TRACE(std::string(vornhold::platform::ToString(c.result)));
    // A new capture for each result, so the line logged for the first cannot satisfy the check for
    // the second.
    store_test::LogCapture log;
    Load("Level");
    FakeWeapon::isClickVideoAds = 1;
    ads().ShowAd(vornhold::VideoAdManager::kRewardedVideo);
    video().Answer(c.result);
    // The first tick delivers the result; the second would show a payment that comes late.
    engine.RunTicks(2);
    EXPECT_EQ(FakeWeapon::strikes, 0);
    // A flag that stays up can still be paid by a later finished video, as the next test shows.
    EXPECT_EQ(FakeWeapon::isClickVideoAds, 1);
    EXPECT_NE(log.text().find(c.logLine), std::string::npos) << log.text();
  }
}

// A skipped gem video in the shop, then a finished coin video in the menu:
// the coins are paid, the absent shop keeps its flag, and the next finished
// video in the shop pays the gems as well.
TEST_F(VideoAdManagerTest, AnAbsentScreenKeepsItsFlagUntilAVideoFinishesWhileItIsLoaded) {
  Load("Shop");
  ads().ShowAd(vornhold::VideoAdManager::kRewardedVideo);
  FakeGemShop::isWatchVideoAds = 1;
  video().Answer(ShowResult::Skipped);
  engine.Tick();

  // The shop is replaced by the menu, but its flag is static and stays at 1.
  Load("Menu");
  FakeCoinShop::isClickFreeCoins = 1;
  ads().ShowAd(vornhold::VideoAdManager::kRewardedVideo);
  video().Answer(ShowResult::Finished);
  // Both flags are up now, and the coin screen is the one that is loaded. Money becomes 100 while
  // the gems stay at 0.
  engine.Tick();
  EXPECT_EQ(store().GetInt("Money"), 100);
  EXPECT_EQ(store().GetInt("Gems"), 0);
  EXPECT_EQ(FakeGemShop::isWatchVideoAds, 1);

  Load("Shop");
  ads().ShowAd(vornhold::VideoAdManager::kVideo);
  video().Answer(ShowResult::Finished);
  // The gem flag left from the skipped video is honoured here. The coin flag went down with its
  // own payment, so Money stays at 100.
  engine.Tick();
  EXPECT_EQ(store().GetInt("Gems"), 5);
  EXPECT_EQ(FakeGemShop::isWatchVideoAds, 0);
  EXPECT_EQ(store().GetInt("Money"), 100) << "the coin screen was paid once";
}

TEST_F(VideoAdManagerTest, OneFinishedVideoPaysEveryFlaggedScreenInOrder) {
  std::vector<std::string> order;
  using vornhold::VideoAdManager;
  using vornhold::VideoReward;
  // Builds a receiver that watches the real flag but records a name in place of paying a screen.
  // It leaves the flag up, which is why the gem and weapon flags still stand for the second video
  // below. The receivers refer to order, a local of this test, so they must not be called after it
  // ends.
  auto recording = [&order](const char* name, const int32_t& flag) {
    return vornhold::VideoRewardReceiver{&flag, [&order, name](engine::Engine&) {
                                           order.push_back(name);
                                           return true;
                                         }};
  };
  // Registered out of order: the dispatch order is the reward's, not the wiring's.
  VideoAdManager::SetReceiver(VideoReward::SpecialWeapon,
                              recording("weapon", FakeWeapon::isClickVideoAds));
  VideoAdManager::SetReceiver(VideoReward::FreeGems,
                              recording("gems", FakeGemShop::isWatchVideoAds));
  VideoAdManager::SetReceiver(VideoReward::FreeCoins,
                              recording("coins", FakeCoinShop::isClickFreeCoins));
  Load("Everything");
  FakeGemShop::isWatchVideoAds = FakeCoinShop::isClickFreeCoins = FakeWeapon::isClickVideoAds = 1;
  ads().ShowAd(VideoAdManager::kRewardedVideo);
  video().Answer(ShowResult::Finished);
  engine.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"gems", "coins", "weapon"}));

  order.clear();
  // Lowering this one flag by hand takes the coins out of the middle and leaves the order of the
  // other two unchanged.
  FakeCoinShop::isClickFreeCoins = 0;
  ads().ShowAd(VideoAdManager::kRewardedVideo);
  video().Answer(ShowResult::Finished);
  engine.Tick();
  EXPECT_EQ(order, (std::vector<std::string>{"gems", "weapon"})) << "an unflagged screen is paid";
}

TEST_F(VideoAdManagerTest,
       TheServiceIsInitialisedAtStartBeforeAShowThatIsNotReadyAndAfterEachResult) {
  Load("Menu");
  // Set after the load, so the initialisation at start has already happened without it; the one
  // made before the unready show carries it.
  ads().gameID = "1234567";
  ASSERT_EQ(video().initializations().size(), 1u) << "once at start";
  EXPECT_FALSE(video().initializations()[0].testMode);

  ads().ShowAd(vornhold::VideoAdManager::kVideo);  // ready: no initialisation before it
  EXPECT_EQ(video().initializations().size(), 1u);
  video().SetReady(vornhold::VideoAdManager::kVideo, false);
  ads().ShowAd(vornhold::VideoAdManager::kVideo);  // not ready: initialised, shown anyway
  ASSERT_EQ(video().initializations().size(), 2u);
  EXPECT_EQ(video().initializations()[1].gameId, "1234567");
  ASSERT_EQ(video().shown().size(), 2u);
  EXPECT_FALSE(video().shown()[1].wasReady);

  video().Answer(ShowResult::Finished);
  video().Answer(ShowResult::Failed);
  // Two results are waiting and one frame handles both. Each adds an initialisation, whether the
  // video finished or failed: 2 + 2 = 4.
  engine.Tick();
  EXPECT_EQ(video().initializations().size(), 4u) << "once after each result";
}

TEST_F(VideoAdManagerTest, AnEmptyZoneShowsTheDefaultPlacement) {
  Load("Menu");
  video().SetReady("video", false);
  // An empty zone asks about the default placement, which was just made unready.
  EXPECT_FALSE(vornhold::VideoAdManager::IsReady(engine, ""));
  ads().ShowAd("");
  ASSERT_EQ(video().shown().size(), 1u);
  // The request reaches the service with its zone still empty, while the placement played is the
  // default one.
  EXPECT_EQ(video().shown()[0].requested, "");
  EXPECT_EQ(video().shown()[0].placement, "video");
  EXPECT_EQ(video().initializations().size(), 2u) << "the default placement was not ready";
}

TEST_F(VideoAdManagerTest, OneManagerSurvivesSceneLoadsAndCopiesStayQuiet) {
  Load("Menu");
  vornhold::VideoAdManager* first = vornhold::VideoAdManager::Instance();
  ASSERT_NE(first, nullptr);
  // This load and the next bring another copy of the service objects, which must give way to the
  // first manager.
  Load("Shop");
  Load("Level");
  EXPECT_EQ(vornhold::VideoAdManager::Instance(), first);
  EXPECT_EQ(engine.FindObjectsOfType<vornhold::VideoAdManager>().size(), 1u);
  // The persistent scene is what lets the manager outlive the scene it was created in.
  EXPECT_EQ(&first->gameObject().scene(), &engine.persistentScene());
  EXPECT_EQ(video().initializations().size(), 1u) << "a copy brought the service up again";
}

}  // namespace
