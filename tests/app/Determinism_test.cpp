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
      R"({"level":3,"grade":3,"loadout":"14789","result":"won","health":8,"kills":244,)"
      R"("score":4929,"money":141,"spent":{"1":70,"4":990,"7":150,"8":115,"9":1150},)"
      R"("gameSeconds":274.2000143006444,"frames":16452})");
  EXPECT_EQ(first, recorded);
}

}  // namespace
