#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/SimRun.h"

namespace {

// Level 1 at Easy sends 96 enemies, none of them splitting; the built-in
// player holds the base at full health, so every enemy is killed, and each
// kill is counted once whatever the seed (bullets and pulses often strike an
// enemy again in the frame it dies).
TEST(SimRuns, EveryEnemyOfLevelOneIsCountedOnce) {
  for (int seed : {1, 2, 3, 4}) {
    const nlohmann::json run =
        testing_support::Simulate("--level 1 --grade 1 --seed " + std::to_string(seed));
    EXPECT_EQ(run["result"], "won") << seed;
    EXPECT_EQ(run["health"], 20) << seed;
    EXPECT_EQ(run["kills"], 96) << seed;
  }
}

// A plan step the game does not take is named on the error stream, and the
// run still plays out. (A press can no longer land on the MENU button and
// stop the clock: presses a player could not make are refused, and the tower
// panel keeps clear of the HUD; the frame limit stays as the last guard.)
TEST(SimRuns, APlanStepThatMissesItsTargetIsNamedAndTheRunEnds) {
  const auto plan =
      std::filesystem::temp_directory_path() / ("vh-sim-plan-" + std::to_string(getpid()) + ".txt");
  std::ofstream(plan) << "0 build 1 7\n1 sell 3\n";
  std::string errors;
  const nlohmann::json run = testing_support::Simulate(
      "--level 2 --grade 3 --loadout 10000 --plan " + plan.string(), &errors);
  std::filesystem::remove(plan);
  EXPECT_NE(run["result"], "unfinished");
  EXPECT_NE(errors.find(plan.string() + ":2: sell on spot 3 missed its target"), std::string::npos)
      << errors;
}

}  // namespace
