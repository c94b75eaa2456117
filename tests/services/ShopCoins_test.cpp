#include "services/ShopCoins.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/frontend/GameWorld.h"
#include "towers/PickGun.h"

namespace {

using vornhold::ShopCoins;

class CoinShop : public frontend_test::GameWorld {
 protected:
  ShopCoins& Shop() { return Get<ShopCoins>(); }
};

// Readiness is read every frame, so losing it greys the button in the next
// update, before a press could reach it.
TEST_F(CoinShop, TheFreeCoinsButtonFollowsTheVideosReadiness) {
  Load("GameMenu");
  Shop().ShopCoinsObj->SetActive(true);
  engine.Tick();
  EXPECT_TRUE(Shop().FreeCoinsBtn->interactable);
  platform.videoAds().SetReady("rewardedVideo", false);
  engine.Tick();
  EXPECT_FALSE(Shop().FreeCoinsBtn->interactable);
  platform.videoAds().SetReady("rewardedVideo", true);
  engine.Tick();
  EXPECT_TRUE(Shop().FreeCoinsBtn->interactable);
}

TEST_F(CoinShop, RewardsAreMultiplesOfFiveFromTwentyToFifty) {
  Load("GameMenu");
  std::set<int32_t> seen;
  for (int i = 0; i < 400; ++i) seen.insert(Shop().GetRandomRewardCoins() / 5 * 5);
  EXPECT_EQ(seen, (std::set<int32_t>{20, 25, 30, 35, 40, 45, 50}));
}

}  // namespace
