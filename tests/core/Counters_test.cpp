/*
 * Checks that 32-bit counters stop at their limits instead of wrapping, first in SaturatingAdd
 * itself and then through a won level whose stored coins and win count are already at the maximum.
 */
#include "core/Counters.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/StoreKeys.h"
#include "flow/Victory.h"
#include "tests/flow/EndPanelsWorld.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Counters, SumsStopAtTheLimitsInsteadOfWrapping) {
  struct Case {
    int32_t a, b, sum;
  };
  // Both ends are covered, along with sums that must stay exact: kMax plus -1 is kMax - 1, so a
  // full counter can still go down.
  const Case cases[] = {{500, 27, 527},   {kMax, 1, kMax}, {kMax - 5, 10, kMax}, {kMax, kMax, kMax},
                        {kMin, -1, kMin}, {-5, 3, -2},     {kMax, -1, kMax - 1}, {0, kMin, kMin}};
  for (const Case& c : cases) EXPECT_EQ(vornhold::SaturatingAdd(c.a, c.b), c.sum) << c.a << c.b;
}

class RichVictory : public flow_test::EndPanelsWorld {};

// A store edited to the 32-bit limit: the next win neither wraps the coins negative nor the
// counters.
TEST_F(RichVictory, AWinOnAFullPurseKeepsItFull) {
  // The store is filled before the level loads, and activating the victory panel is what books the
  // win. The three stars show that the win was recorded although the counters did not move.
  store.SetInt("Money", kMax);
  store.SetInt("WinHard", kMax);
  store.SetInt("Grade", 3);
  store.SetInt("Level", 0);
  Load("Level");
  level().Score(1000);
  victoryPanel().SetActive(true);
  EXPECT_EQ(store.GetInt("Money"), kMax);
  EXPECT_EQ(store.GetInt("WinHard"), kMax);
  EXPECT_EQ(store.GetInt(vornhold::keys::StarLevelKey(0)), 3);
}

}  // namespace
