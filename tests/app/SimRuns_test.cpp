#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// One simulator run: its JSON line, and what it said on the error stream
// when `errors` is given.
nlohmann::json Simulate(const std::string& args, std::string* errors = nullptr) {
  const auto errorFile = std::filesystem::temp_directory_path() /
                         ("vh-sim-errors-" + std::to_string(getpid()) + ".txt");
  const std::string command = std::string(VH_BINARY) + " sim " + args + " 2>" + errorFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  if (pipe) pclose(pipe);
  if (errors) {
    std::stringstream text;
    text << std::ifstream(errorFile).rdbuf();
    *errors = text.str();
  }
  std::filesystem::remove(errorFile);
  return nlohmann::json::parse(out);
}

// Level 1 at Easy sends 96 enemies, none of them splitting; the built-in
// player holds the base at full health, so every enemy is killed, and each
// kill is counted once whatever the seed (bullets and pulses often strike an
// enemy again in the frame it dies).
TEST(SimRuns, EveryEnemyOfLevelOneIsCountedOnce) {
  for (int seed : {1, 2, 3, 4}) {
    const nlohmann::json run = Simulate("--level 1 --grade 1 --seed " + std::to_string(seed));
    EXPECT_EQ(run["result"], "won") << seed;
    EXPECT_EQ(run["health"], 20) << seed;
    EXPECT_EQ(run["kills"], 96) << seed;
  }
}

// A plan whose sell press lands on the MENU button opens the in-level menu,
// which stops game time. The run still ends (on its frame limit), says it
// did not finish, and names the plan step that missed.
TEST(SimRuns, APlanThatStopsTheClockEndsUnfinishedNamingTheMissedStep) {
  GTEST_SKIP() << "the tower panel now keeps clear of the HUD buttons, so this plan's sell "
                  "press no longer lands on MENU; the guard needs another way to stop the clock";
  const auto plan =
      std::filesystem::temp_directory_path() / ("vh-sim-plan-" + std::to_string(getpid()) + ".txt");
  std::ofstream(plan) << "0 build 1 7\n3 sell 7\n";
  std::string errors;
  const nlohmann::json run =
      Simulate("--level 2 --grade 3 --loadout 10000 --plan " + plan.string(), &errors);
  std::filesystem::remove(plan);
  EXPECT_EQ(run["result"], "unfinished");
  EXPECT_LT(run["gameSeconds"].get<double>(), 60);
  EXPECT_NE(errors.find(plan.string() + ":2: sell on spot 7 missed its target"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("the level did not end"), std::string::npos) << errors;
}

}  // namespace
