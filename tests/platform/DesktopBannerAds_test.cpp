/*
 * Checks that on the desktop an ad load ends in a failure notice and that showing an ad draws
 * nothing. DesktopBannerAds makes the ads, their handlers write each event to notices as a line of
 * text, and a Tick of the engine delivers what the queue holds. The tests then look at that list,
 * so both a missing and an unexpected event show up.
 */
#include "platform/DesktopBannerAds.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "platform/ServiceQueue.h"

namespace {

using vornhold::platform::AdHandlers;
using vornhold::platform::AdPosition;
using vornhold::platform::AdSize;
using vornhold::platform::DesktopBannerAds;

class PlatformDesktopBannerAds : public ::testing::Test {
 protected:
  // Filled by position, so the lambdas must keep the order of the AdHandlers members: loaded,
  // failed, opening, closed, left.
  AdHandlers Recording() {
    return {[this] { notices.push_back("loaded"); },
            [this](const std::string& m) { notices.push_back("failed: " + m); },
            [this] { notices.push_back("opening"); }, [this] { notices.push_back("closed"); },
            [this] { notices.push_back("left"); }};
  }
  static std::string Failed() { return std::string("failed: ").append(DesktopBannerAds::kNoAds); }
  size_t Canvases() { return engine.FindObjectsOfType<engine::Canvas>().size(); }

  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};
  DesktopBannerAds ads{queue};
  std::vector<std::string> notices;
};

TEST_F(PlatformDesktopBannerAds, NoInterstitialOrBannerEverLoadsOrShowsAndEachLoadSaysWhy) {
  auto interstitial = ads.CreateInterstitial("ca-app-pub-1/2");
  interstitial->SetHandlers(Recording());
  interstitial->LoadAd({});
  auto banner = ads.CreateBanner("ca-app-pub-1/3", AdSize::Banner, AdPosition::Bottom);
  banner->SetHandlers(Recording());
  banner->LoadAd({});
  EXPECT_TRUE(notices.empty()) << "answered in a later frame, as a real service does";
  engine.Tick();
  ASSERT_EQ(notices.size(), 2u);
  for (const std::string& notice : notices) EXPECT_EQ(notice, Failed());
  EXPECT_FALSE(interstitial->IsLoaded());
  interstitial->Show();
  banner->Show();
  engine.Tick();
  EXPECT_EQ(Canvases(), 0u) << "nothing drawn over the game";
  EXPECT_EQ(notices.size(), 2u) << "no opening or closing of an ad that never was";
}

// Two loads are pending when the frame runs, yet one notice comes: the dropped interstitial's
// handlers outlive it, while Destroy silences the banner's.
TEST_F(PlatformDesktopBannerAds, ALoadStillReportsAfterItsAdWasDroppedButNotAfterADestroy) {
  {
    auto dropped = ads.CreateInterstitial("");
    dropped->SetHandlers(Recording());
    dropped->LoadAd({});
  }
  auto destroyed = ads.CreateBanner("", AdSize::Banner, AdPosition::Bottom);
  destroyed->SetHandlers(Recording());
  destroyed->LoadAd({});
  destroyed->Destroy();
  engine.Tick();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], Failed());
}

}  // namespace
