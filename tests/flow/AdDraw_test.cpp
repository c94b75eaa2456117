#include "flow/AdDraw.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/flow/FlowWorld.h"

namespace {

class AdDrawTest : public flow_test::FlowWorld {
 protected:
  AdDrawTest() { AddScene("A"); }
  void Start() {
    Load("A");
    engine.Tick();  // the interstitial requested at creation has answered
  }
};

TEST_F(AdDrawTest, EachDrawnValueShowsItsAd) {
  Start();
  struct Case {
    int32_t r;
    bool rewardedReady;
    size_t videos;
    int interstitials;
  } cases[] = {
      {1, true, 1, 0},   // r = 1 with a rewarded video ready: the video
      {1, false, 0, 1},  // r = 1 without: the interstitial instead
      {2, false, 1, 0},  // r = 2 always shows the video
      {3, true, 0, 0},   // anything else shows nothing
      {5, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r = " << c.r << ", ready " << c.rewardedReady);
    platform.videoAds().SetReady("rewardedVideo", c.rewardedReady);
    const size_t videos = VideosShown();
    const int interstitials = InterstitialsShown();
    vornhold::ShowDrawnAd(engine, c.r);
    EXPECT_EQ(VideosShown() - videos, c.videos);
    EXPECT_EQ(InterstitialsShown() - interstitials, c.interstitials);
    if (c.videos) {
      EXPECT_EQ(platform.videoAds().shown().back().requested, "video");
    }
    // A shown interstitial must load again before it can show again; none
    // is requested after the first, so later interstitial draws show nothing.
    platform.videoAds().Answer(vornhold::platform::ShowResult::Finished);
    engine.Tick();
  }
}

TEST_F(AdDrawTest, WithNoInterstitialLoadedTheInterstitialBranchShowsNothing) {
  // The run's one interstitial fails to load, and nothing asks for another.
  platform.bannerAds().SetLoadsFail(true);
  Start();
  platform.videoAds().SetReady("rewardedVideo", false);
  const int before = InterstitialsShown();
  vornhold::ShowDrawnAd(engine, 1);
  EXPECT_EQ(InterstitialsShown(), before);
  EXPECT_EQ(VideosShown(), 0u);
}

TEST_F(AdDrawTest, TheDrawCoversOneToNAndNothingElse) {
  Start();
  std::set<int32_t> seen;
  for (int i = 0; i < 300; ++i) seen.insert(vornhold::AdDraw(engine, 3));
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

}  // namespace
