/*
 * Plays video ads from request to result and checks readiness, countdown, outcome and the effect
 * on the game beneath. The fixture loads a scene, starts the service and waits for the placements
 * to load; a test then shows one, lets frames pass and clicks parts of the card. After a click the
 * tests run one more tick before they read the result. The engine's time scale is shared state:
 * the ad sets it to 0 and gives it back on closing.
 */
#include "platform/DesktopVideoAds.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/AdCard.h"
#include "platform/ServiceQueue.h"
#include "tests/platform/PlatformUi.h"

namespace {

using platform_test::Click;
using platform_test::RunSeconds;
using platform_test::TextOf;
using vornhold::platform::AdCard;
using vornhold::platform::ShowResult;

// A game screen with one button over all of it, under whatever the ads show.
class PlatformDesktopVideoAds : public ::testing::Test {
 protected:
  PlatformDesktopVideoAds() {
    engine.sceneManager().AddToBuild("Game", [this](engine::Scene& s) {
      engine::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      engine::GameObject& button = canvas.CreateChild("Everywhere");
      engine::RectTransform& rt = button.AddRectTransform();
      // Anchors at opposite corners with no extra size stretch the button over the whole canvas,
      // so a click that gets past the ad is counted wherever it lands.
      rt.anchorMin = {0, 0};
      rt.anchorMax = {1, 1};
      rt.sizeDelta = {0, 0};
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>().onClick.AddListener([this] { ++gameClicks; });
    });
    engine.LoadSceneNow("Game");
    ads.Initialize("any", false);
    // 66 frames, enough for the placements to load, so each test body starts with videos ready.
    RunSeconds(engine, 1.1);
  }

  void Show(const std::string& placement) {
    // The result stays empty until the callback runs, which keeps "no answer yet" apart from every
    // ShowResult.
    ads.Show(placement, [this](ShowResult r) { result = r; });
  }
  engine::GameObject* Part(const char* name) const {
    return engine.FindByPath(std::string("/AdCanvas/Backdrop/Card/") + name);
  }

  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};
  vornhold::platform::DesktopVideoAds ads{queue};
  std::optional<ShowResult> result;
  int gameClicks = 0;
};

TEST_F(PlatformDesktopVideoAds, PlacementsAreReadyOnlyOnceTheServiceIsUpAndLoaded) {
  // The fixture's own ads have loaded by now, so the states before that need a second engine,
  // queue and service.
  engine::Engine fresh;
  vornhold::platform::ServiceQueue freshQueue(fresh);
  vornhold::platform::DesktopVideoAds idle(freshQueue);
  EXPECT_FALSE(idle.IsReady("video")) << "ready before initialisation";
  idle.Initialize("any", false);
  EXPECT_FALSE(idle.IsReady("video")) << "ready before it loaded";
  RunSeconds(fresh, 1.1);
  EXPECT_TRUE(idle.IsReady("video"));
  EXPECT_TRUE(idle.IsReady("rewardedVideo"));
  EXPECT_TRUE(idle.IsReady("")) << "the default placement";
  EXPECT_FALSE(idle.IsReady("banner")) << "a placement the service does not have";
}

TEST_F(PlatformDesktopVideoAds, AWatchedVideoFinishesWhenClosedAfterTheCountdownEvenWhilePaused) {
  // Starting from 2 instead of the usual 1 shows that closing restores the earlier value and not a
  // fixed one.
  engine.time().timeScale = 2;
  Show("rewardedVideo");
  AdCard* card = ads.card();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->gameObject().GetComponent<engine::Canvas>()->sortingOrder, AdCard::kSortingOrder);
  EXPECT_EQ(engine.time().timeScale, 0) << "the game goes on under the ad";
  EXPECT_EQ(TextOf(Part("Countdown")), "Reward in 5");
  EXPECT_TRUE(Part("Skip")->activeSelf());
  EXPECT_FALSE(Part("Close")->activeSelf());
  EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "a second video while one plays";

  // The game's button covers this point too, so only the ad in front of it can stop the click.
  platform_test::ClickAt(engine, {20, 20});
  EXPECT_EQ(gameClicks, 0) << "a touch went through the ad to the game";

  // The click took two frames and these are 180 more, about 3.03 seconds in all. Of the 5 seconds
  // some 1.97 remain, shown as 2. The countdown runs although the time scale is 0, so it cannot
  // depend on scaled time.
  RunSeconds(engine, 3);
  EXPECT_EQ(TextOf(Part("Countdown")), "Reward in 2");
  RunSeconds(engine, 2);
  EXPECT_EQ(TextOf(Part("Countdown")), "Reward earned");
  EXPECT_FALSE(Part("Skip")->activeSelf());
  ASSERT_TRUE(Part("Close")->activeSelf());
  Click(engine, *Part("Close"));
  engine.Tick();
  EXPECT_EQ(result, ShowResult::Finished);
  EXPECT_EQ(engine.FindByPath("/AdCanvas"), nullptr);
  EXPECT_EQ(engine.time().timeScale, 2) << "the speed the player had chosen";
  // Closing a video starts the next load, which needs its own wait before the placement is ready
  // again.
  EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "the next video is still loading";
  RunSeconds(engine, 1.1);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(PlatformDesktopVideoAds, SkipEndsTheVideoAsSkipped) {
  Show("video");
  RunSeconds(engine, 1);
  Click(engine, *Part("Skip"));
  engine.Tick();
  EXPECT_EQ(result, ShowResult::Skipped);
  EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(PlatformDesktopVideoAds, AVideoThatIsNotReadyFailsWithoutACard) {
  // This video stays open and so makes the placement unavailable to the second request, which must
  // fail without disturbing the first: no result for it yet, and still one card.
  Show("video");
  std::optional<ShowResult> second;
  ads.Show("video", [&](ShowResult r) { second = r; });
  engine.Tick();
  EXPECT_EQ(second, ShowResult::Failed);
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(engine.FindObjectsOfType<AdCard>().size(), 1u);
}

TEST_F(PlatformDesktopVideoAds, TheCardOutlivesASceneLoadAndLeavesAScaleSetMeanwhile) {
  engine.time().timeScale = 2;
  Show("video");
  engine.LoadSceneNow("Game");
  // The ad had set the scale to 0 and remembered 2. Since the scale no longer is what the ad left,
  // closing must not put the 2 back, unlike in the test where nothing touched it.
  engine.time().timeScale = 1;  // the new level starts its battle
  RunSeconds(engine, 5.1);
  ASSERT_NE(Part("Close"), nullptr);
  Click(engine, *Part("Close"));
  engine.Tick();
  EXPECT_EQ(result, ShowResult::Finished);
  EXPECT_EQ(engine.time().timeScale, 1) << "the level's own choice was overwritten";
}

}  // namespace
