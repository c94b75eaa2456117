/*
 * Drives the ad controller against scripted ads that record each request, show and destruction.
 * Loading a scene creates the controller, which asks for its interstitial at once, and the
 * scripted answer arrives on a later tick. The banner is created only when ShowBanner is called.
 * The last test covers the static log notices, which need neither an engine nor a controller.
 */
#include "services/BannerAdController.h"

#include <gtest/gtest.h>

#include "tests/engine/StoreTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Record = vornhold::platform::ScriptedBannerAds::Record;
using vornhold::BannerAdController;

class BannerAdControllerTest : public services_test::ServicesFixture {
 protected:
  vornhold::platform::ScriptedBannerAds& banners() { return platform.bannerAds(); }
  BannerAdController& controller() { return *BannerAdController::Instance(); }
};

TEST_F(BannerAdControllerTest, TheOneInterstitialIsRequestedAtCreationAndShownOnceWhenLoaded) {
  engine.LoadSceneNow("Menu");
  controller().FullBannerID = "unit";
  ASSERT_EQ(banners().records().size(), 1u);
  // This refers to the live record, so the counts checked below change as the controller acts.
  const Record& ad = *banners().records()[0];
  EXPECT_EQ(ad.kind, Record::Kind::Interstitial);
  EXPECT_TRUE(ad.handlersSet);
  EXPECT_EQ(ad.loads, 1);
  EXPECT_TRUE(ad.onlyPlainRequests);

  // LoadSceneNow runs no tick, so the request is still open here. Showing now must neither show
  // the ad nor use up the one show it has.
  controller().ShowInterstitial();  // the load has not answered yet
  EXPECT_EQ(ad.shows, 0);
  engine.Tick();
  controller().ShowInterstitial();
  controller().ShowInterstitial();
  EXPECT_EQ(ad.shows, 1) << "an interstitial shows once per load";
  // Three more frames would let a follow-up load be answered, if showing the ad had started one.
  engine.RunTicks(3);
  controller().ShowInterstitial();
  EXPECT_EQ(ad.shows, 1);
  EXPECT_EQ(banners().records().size(), 1u) << "nothing asks for another interstitial";
}

TEST_F(BannerAdControllerTest, AFailedLoadIsLoggedAndLeavesNothingToShow) {
  store_test::LogCapture log;
  // The failure has to be set before the scene loads, because the request goes out as the
  // controller is created.
  banners().SetLoadsFail(true, "No fill");
  Load("Menu");
  controller().ShowInterstitial();
  EXPECT_EQ(banners().records()[0]->shows, 0);
  EXPECT_NE(log.text().find("HandleInterstitialFailedToLoad event received with message: No fill"),
            std::string::npos)
      << log.text();
}

TEST_F(BannerAdControllerTest, ACopyInALaterSceneStillRequestsAnInterstitialAndGoes) {
  Load("Menu");
  BannerAdController* first = BannerAdController::Instance();
  Load("Level");
  EXPECT_EQ(BannerAdController::Instance(), first);
  EXPECT_EQ(engine.FindObjectsOfType<BannerAdController>().size(), 1u);
  // The second scene brings its own controller, which makes a request before it gives way to the
  // first. That leaves two records but one controller.
  EXPECT_EQ(banners().records().size(), 2u);
  controller().ShowInterstitial();
  EXPECT_EQ(banners().records()[0]->shows, 1) << "the instance shows its own interstitial";
}

TEST_F(BannerAdControllerTest, TheBannerIsCreatedOnceAtTheBottomAndADestroyedOneStaysGone) {
  Load("Menu");
  // The id must be set before ShowBanner, since the banner takes it when it is created.
  controller().BannerID = "strip";
  controller().ShowBanner();
  // Record 0 is the interstitial from the scene load, so the banner is record 1.
  ASSERT_EQ(banners().records().size(), 2u);
  const Record& banner = *banners().records()[1];
  EXPECT_EQ(banner.kind, Record::Kind::Banner);
  EXPECT_EQ(banner.adUnitId, "strip");
  EXPECT_EQ(banner.position, vornhold::platform::AdPosition::Bottom);
  EXPECT_EQ(banner.size, vornhold::platform::AdSize::Banner);
  engine.Tick();
  controller().ShowBanner();
  // Two calls to ShowBanner with a tick between them still add up to one show.
  EXPECT_EQ(banner.shows, 1);

  controller().DestroyBanner();
  EXPECT_TRUE(banner.destroyed);
  EXPECT_NE(controller().bannerView, nullptr) << "the field keeps the destroyed banner";
  controller().ShowBanner();
  // Showing after the destruction creates no new banner and does not show the old one again.
  EXPECT_EQ(banners().records().size(), 2u);
  EXPECT_EQ(banner.shows, 1);
}

TEST(BannerAdControllerLog, EachNoticeWritesItsLine) {
  using B = BannerAdController;
  struct Case {
    std::function<void()> notice;
    const char* line;
  };
  // The notices that take a message are wrapped in lambdas, so that all of them fit the same
  // argument-free function type.
  const Case cases[] = {
      {&B::HandleAdLoaded, "HandleAdLoaded event received"},
      {[] { B::HandleAdFailedToLoad("timeout"); },
       "HandleFailedToReceiveAd event received with message: timeout"},
      {&B::HandleAdOpened, "HandleAdOpened event received"},
      {&B::HandleAdClosed, "HandleAdClosed event received"},
      {&B::HandleAdLeftApplication, "HandleAdLeftApplication event received"},
      {&B::HandleInterstitialLoaded, "HandleInterstitialLoaded event received"},
      {[] { B::HandleInterstitialFailedToLoad("no fill"); },
       "HandleInterstitialFailedToLoad event received with message: no fill"},
      {&B::HandleInterstitialOpened, "HandleInterstitialOpened event received"},
      {&B::HandleInterstitialClosed, "HandleInterstitialClosed event received"},
      {&B::HandleInterstitialLeftApplication, "HandleInterstitialLeftApplication event received"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps a line logged by an earlier notice from satisfying this
    // one.
    store_test::LogCapture log;
    c.notice();
    EXPECT_NE(log.text().find(c.line), std::string::npos) << c.line << "\n" << log.text();
  }
}

}  // namespace
