#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/SimRun.h"

namespace {

// A run is reproducible bit for bit from its seed: the same level twice gives
// the same world, and the recorded outcome only moves when the game itself
// changes (then update the record below on purpose, with the balance table).
TEST(Determinism, ASeededLevelPlaysOutTheSameEveryTime) {
  const std::string args = "--level 3 --grade 3 --seed 3";
  const nlohmann::json first = testing_support::SimulateOutcome(args);
  EXPECT_EQ(testing_support::SimulateOutcome(args), first);
  const nlohmann::json recorded = nlohmann::json::parse(
      R"({"level":3,"grade":3,"loadout":"14789","result":"won","health":5,"kills":241,)"
      R"("score":4875,"money":54,"spent":{"1":70,"4":750,"7":600,"8":345,"9":770},)"
      R"("gameSeconds":276.2333477400243,"frames":16574})");
  EXPECT_EQ(first, recorded);
}

}  // namespace
