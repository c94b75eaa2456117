/*
 * Follows the rewarded bonus through its life: ready, taken, counting down 600 seconds, ready
 * again. Show answers through a callback in a later frame, and the seconds left are kept in the
 * ProgressStore under kCooldownKey, where a later service finds them. Frames run by the engine
 * take the count down, so the tests move time on with RunSeconds or Tick.
 */
#include "platform/DesktopBonusOffers.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/store/ProgressStore.h"
#include "engine/ui/Canvas.h"
#include "platform/ServiceQueue.h"
#include "tests/platform/PlatformUi.h"

namespace {

using platform_test::RunSeconds;
using vornhold::platform::DesktopBonusOffers;
using vornhold::platform::ShowResult;

constexpr const char* kBonus = "rewardedVideo";

class PlatformDesktopBonusOffers : public ::testing::Test {
 protected:
  // The body runs after the members are built, so bonus exists before the engine has its store and
  // cannot depend on reading the cooldown at construction.
  PlatformDesktopBonusOffers() { engine.SetStore(store); }

  // Asks and then runs a single frame; the result stays empty if no answer came in it.
  std::optional<ShowResult> Take(const std::string& placement = kBonus) {
    std::optional<ShowResult> result;
    bonus.Show(placement, [&result](ShowResult r) { result = r; });
    EXPECT_FALSE(result) << "answered inside the call";
    engine.Tick();
    return result;
  }
  float Stored() const { return store.GetFloat(DesktopBonusOffers::kCooldownKey); }

  engine::ProgressStore store;
  engine::Engine engine;
  vornhold::platform::ServiceQueue queue{engine};
  DesktopBonusOffers bonus{queue};
};

TEST_F(PlatformDesktopBonusOffers, ANewPlayersBonusIsReadyAndTheForcedVideosNeverAre) {
  EXPECT_TRUE(bonus.IsReady(kBonus));
  EXPECT_EQ(bonus.SecondsUntilReady(kBonus), 0.0);
  for (const char* forced : {"video", ""}) {
    EXPECT_FALSE(bonus.IsReady(forced)) << forced;
    EXPECT_EQ(bonus.SecondsUntilReady(forced), std::nullopt) << forced;
    bool answered = false;
    bonus.Show(forced, [&answered](ShowResult) { answered = true; });
    RunSeconds(engine, 1);
    EXPECT_FALSE(answered) << "a video that was never shown has no ending: " << forced;
  }
  EXPECT_TRUE(engine.FindObjectsOfType<engine::Canvas>().empty()) << "no card over the game";
  EXPECT_TRUE(bonus.IsReady(kBonus)) << "forced videos do not use the bonus up";
}

TEST_F(PlatformDesktopBonusOffers, ATakenBonusPaysAtOnceThenCountsDownTenMinutesOfPlay) {
  EXPECT_EQ(Take(), ShowResult::Finished);
  EXPECT_FALSE(bonus.IsReady(kBonus));
  EXPECT_NEAR(Stored(), 600, 0.05) << "the cooldown is in the store";
  EXPECT_EQ(Take(), ShowResult::Failed) << "asked again while it counts down";
  EXPECT_NEAR(*bonus.SecondsUntilReady(kBonus), 600, 0.05) << "a refused ask changes nothing";

  // Paused or at double speed, a minute of play is a minute: the cooldown
  // counts each tick once, whatever the time scale.
  engine.time().timeScale = 2;
  // The marks are 600 - 60 = 540, then 480 after a minute at scale 0. After 479 more seconds about
  // one is left, so the bonus is not ready; another 1.1 pass the end, and the stored value stops
  // at exactly 0.
  RunSeconds(engine, 60);
  EXPECT_NEAR(*bonus.SecondsUntilReady(kBonus), 540, 0.05);
  engine.time().timeScale = 0;
  RunSeconds(engine, 60);
  EXPECT_NEAR(*bonus.SecondsUntilReady(kBonus), 480, 0.05);
  engine.time().timeScale = 1;
  RunSeconds(engine, 479);
  EXPECT_FALSE(bonus.IsReady(kBonus));
  RunSeconds(engine, 1.1);
  EXPECT_TRUE(bonus.IsReady(kBonus));
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(Take(), ShowResult::Finished) << "ready again";
}

TEST_F(PlatformDesktopBonusOffers, TheCooldownOutlivesTheRunAndADamagedOneIsBoundedByIt) {
  EXPECT_EQ(Take(), ShowResult::Finished);
  RunSeconds(engine, 100);
  // The next launch: another service over the same store.
  engine::Engine next;
  next.SetStore(store);
  vornhold::platform::ServiceQueue nextQueue(next);
  DesktopBonusOffers again(nextQueue);
  // 600 less the 100 seconds played: the second service picks the count up from the store alone.
  EXPECT_NEAR(*again.SecondsUntilReady(kBonus), 500, 0.05);

  // A stored value and the seconds it must count as: NaN, negative and infinite values mean no
  // cooldown, 1e9 is cut to the full 600, and 42.5 passes unchanged. The service is not rebuilt
  // between cases, so a value written to the store must show at the next ask.
  const struct {
    float stored;
    double left;
  } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 0},
               {-5, 0},
               {std::numeric_limits<float>::infinity(), 0},
               {1e9f, 600},
               {42.5f, 42.5}};
  for (const auto& c : cases) {
    store.SetFloat(DesktopBonusOffers::kCooldownKey, c.stored);
    EXPECT_EQ(*again.SecondsUntilReady(kBonus), c.left) << c.stored;
    EXPECT_EQ(again.IsReady(kBonus), c.left == 0) << c.stored;
  }
  store.DeleteAll();
  EXPECT_TRUE(again.IsReady(kBonus)) << "a full reset makes the bonus ready";
}

}  // namespace
