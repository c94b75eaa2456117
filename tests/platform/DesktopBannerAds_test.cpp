/*
 * Runs desktop interstitials and banners on a real engine and service queue, with the tests
 * turning the frames by hand. A load request is answered through handlers in a later frame, and
 * the handlers append to one shared list, so a test can check which notices came and in what
 * order. What is on screen is found by object path under the ad or banner canvas.
 */
#include "platform/DesktopBannerAds.h"

#include <gtest/gtest.h>

#include "platform/AdCard.h"
#include "platform/ServiceQueue.h"
#include "tests/platform/PlatformUi.h"

namespace {

using platform_test::RunSeconds;
using platform_test::TextOf;

class PlatformDesktopBannerAds : public ::testing::Test {
 protected:
  // The five handlers are filled in by position, and four of them have the same signature, so
  // swapping two would still compile and only the recorded words would show it.
  vornhold::platform::AdHandlers Recording() {
    return {[this] { notices.push_back("loaded"); },
            [this](const std::string& m) { notices.push_back("failed " + m); },
            [this] { notices.push_back("opening"); }, [this] { notices.push_back("closed"); },
            [this] { notices.push_back("left"); }};
  }

  // The order of these members matters: queue is built on engine and ads on queue, and destruction
  // runs the other way round.
  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};
  vornhold::platform::DesktopBannerAds ads{queue};
  std::vector<std::string> notices;
};

TEST_F(PlatformDesktopBannerAds, AnInterstitialLoadsShowsACardThatClosesAfterItsCountdownOnce) {
  auto interstitial = ads.CreateInterstitial("");
  interstitial->SetHandlers(Recording());
  interstitial->LoadAd({});
  EXPECT_FALSE(interstitial->IsLoaded());
  engine.Tick();
  ASSERT_TRUE(interstitial->IsLoaded());

  interstitial->Show();
  engine.Tick();
  engine::GameObject* close = engine.FindByPath("/AdCanvas/Backdrop/Card/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(engine.FindByPath("/AdCanvas/Backdrop/Card/Skip")->activeSelf());
  EXPECT_EQ(TextOf(engine.FindByPath("/AdCanvas/Backdrop/Card/Countdown")), "Close in 3");
  RunSeconds(engine, 3);
  platform_test::Click(engine, *close);
  engine.Tick();
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_FALSE(interstitial->IsLoaded()) << "shown once per load";
  // The load was used up by the first Show, so this one must leave no card behind.
  interstitial->Show();
  engine.Tick();
  EXPECT_TRUE(engine.FindObjectsOfType<vornhold::platform::AdCard>().empty());
}

TEST_F(PlatformDesktopBannerAds, ALoadStillReportsAfterItsAdWasDroppedButNotAfterADestroy) {
  {
    auto dropped = ads.CreateInterstitial("");
    dropped->SetHandlers(Recording());
    dropped->LoadAd({});
  }
  auto destroyed = ads.CreateInterstitial("");
  destroyed->SetHandlers(Recording());
  destroyed->LoadAd({});
  // Both ads write to the same list, so a second "loaded" would mean that Destroy had let the
  // pending answer through.
  destroyed->Destroy();
  engine.Tick();
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded"}));
}

TEST_F(PlatformDesktopBannerAds, ABannerIsAStripAtTheBottomUntilDestroyed) {
  auto banner = ads.CreateBanner("", vornhold::platform::AdSize::Banner,
                                 vornhold::platform::AdPosition::Bottom);
  banner->SetHandlers(Recording());
  banner->LoadAd({});
  banner->Show();
  engine.Tick();
  engine::GameObject* strip = engine.FindByPath("/BannerCanvas/Banner");
  ASSERT_NE(strip, nullptr);
  const engine::ScreenRect rect = engine::ScreenRectOf(*strip);
  // Screen y grows downwards here, so a strip at the bottom has its lower edge, y plus height, at
  // the screen height.
  EXPECT_FLOAT_EQ(rect.y + rect.height, static_cast<float>(engine.screenHeight()));
  banner->Destroy();
  // Showing a destroyed banner must not bring the strip back.
  banner->Show();
  engine.Tick();
  EXPECT_EQ(engine.FindByPath("/BannerCanvas"), nullptr);
  EXPECT_EQ(notices, (std::vector<std::string>{"loaded"}));
}

}  // namespace
