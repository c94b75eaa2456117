#include "core/ShopStars.h"

#include <gtest/gtest.h>

#include <limits>

namespace vornhold {
namespace {

TEST(ShopStars, EachStarWritesOneFactorAndTheFactorsFollowTheStars) {
  struct Row {
    int stars;
    bool damage;
    float written, damageAfter, rateAfter;
    int nextPrice;
  };
  const Row rows[] = {
      {1, true, 1.25f, 1.25f, 1.0f, 200}, {2, false, 0.75f, 1.25f, 0.75f, 300},
      {3, true, 1.5f, 1.5f, 0.75f, 400},  {4, false, 0.5f, 1.5f, 0.5f, 500},
      {5, true, 1.6f, 1.6f, 0.5f, 600},
  };
  EXPECT_EQ(DamageFactorAfter(0), 1.0f);
  EXPECT_EQ(RateFactorAfter(0), 1.0f);
  EXPECT_EQ(NextStarPrice(0), 100);
  for (const Row& row : rows) {
    const StarEffect effect = EffectOfStar(row.stars);
    EXPECT_EQ(effect.damage, row.damage) << row.stars;
    EXPECT_EQ(effect.value, row.written) << row.stars;
    EXPECT_EQ(DamageFactorAfter(row.stars), row.damageAfter) << row.stars;
    EXPECT_EQ(RateFactorAfter(row.stars), row.rateAfter) << row.stars;
    EXPECT_EQ(NextStarPrice(row.stars), row.nextPrice) << row.stars;
  }
  EXPECT_EQ(DamageFactorAfter(9), 1.6f) << "clamped at five stars";
}

// A hand-edited or damaged file can hold any float under these keys; each reads as the value
// nearest to it that the shop writes, decided on the float itself (2^31 has no int value).
TEST(ShopStars, StoredNumbersReadWithinWhatTheShopWrites) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    float stored;
    int stars;
    float damage, rate;
  };
  // Above a range reads its top, below it the bottom; not above 0 (a missing key reads 0) and
  // not finite read as nothing bought.
  const Row rows[] = {
      {0, 0, 1, 1},
      {3.7f, 3, 1.6f, 1},
      {5, 5, 1.6f, 1},
      {2147483648.0f, 5, 1.6f, 1},
      {1e30f, 5, 1.6f, 1},
      {0.75f, 0, 1, 0.75f},
      {0.1f, 0, 1, 0.5f},
      {-1, 0, 1, 1},
      {-2147483904.0f, 0, 1, 1},
      {kInf, 0, 1, 1},
      {-kInf, 0, 1, 1},
      {kNaN, 0, 1, 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StarsFromStore(row.stored), row.stars) << row.stored;
    EXPECT_EQ(DamageFactorFromStore(row.stored), row.damage) << row.stored;
    EXPECT_EQ(RateFactorFromStore(row.stored), row.rate) << row.stored;
  }
  EXPECT_EQ(DamageFactorFromStore(1.25f), 1.25f);
}

}  // namespace
}  // namespace vornhold
