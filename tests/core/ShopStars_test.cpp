/*
 * Checks the shop's star table from zero to five stars: what a star writes, both factors after it
 * and the next price. Odd stars write the damage factor and even ones the rate factor, while the
 * other factor keeps its last value. A write replaces rather than multiplies: star 3 gives 1.5,
 * not 1.25 times 1.5.
 */
#include "core/ShopStars.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vornhold
