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
      R"({"level":3,"grade":3,"loadout":"14789","result":"won","health":2,"kills":269,)"
      R"("score":5370,"money":47,"spent":{"1":280,"4":780,"7":585,"9":1275},)"
      R"("gameSeconds":291.83334855362773,"frames":17510})");
  EXPECT_EQ(first, recorded);
}

}  // namespace
