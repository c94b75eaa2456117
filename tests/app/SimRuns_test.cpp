#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SimRun.h"

namespace {

// Every enemy level 1 sends is either killed or gets through to the castle,
// where each takes one health (none of them splits), and each kill is
// counted once whatever the seed (bullets and pulses often strike an enemy
// again in the frame it dies).
TEST(SimRuns, EveryEnemyOfLevelOneIsCountedOnce) {
  nlohmann::json level;
  std::ifstream(std::filesystem::path(VH_SOURCE_DIR) / "data" / "levels" / "level01.json") >> level;
  int sent = 0;
  for (const auto& wave : level["waves"]) {
    for (const auto& count : wave["maxEnemies"]) sent += count.get<int>();
    for (const auto& kind : wave["enemyPrefab"]) ASSERT_NE(kind, "9Enemy") << "a splitter";
  }
  ASSERT_GT(sent, 0);
  const int health = level["health"][0];
  for (int seed : {1, 2, 3, 4}) {
    const nlohmann::json run =
        testing_support::Simulate("--level 1 --grade 1 --seed " + std::to_string(seed));
    EXPECT_EQ(run["result"], "won") << seed;
    const int through = health - run["health"].get<int>();
    EXPECT_EQ(run["kills"].get<int>() + through, sent) << seed;
  }
}

// The table puts beside each battle the kind most coins went to and the
// ranking, the loadout's kinds with the one that serves the level best
// first; under the rows it counts in how many battles each kind had the
// most coins and gives each kind's share of all the coins spent.
TEST(SimRuns, TheTableRanksTheLoadoutAndSumsUpWhereTheCoinsWent) {
  const std::vector<std::string> lines =
      testing_support::SimulateLines("--level 1 --grade 1 --loadout 14300 --table");
  ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
  std::istringstream header(lines[0]), row(lines[1]);
  std::map<std::string, std::string> cell;
  for (std::string name, value; header >> name && row >> value;) cell[name] = value;
  EXPECT_EQ(cell["loadout"], "14300");
  std::string ranking = cell["ranking"];
  std::sort(ranking.begin(), ranking.end());
  EXPECT_EQ(ranking, "134") << cell["ranking"];
  const std::string most = cell["most"];
  ASSERT_EQ(most.size(), 1u);
  EXPECT_NE(std::string("134").find(most), std::string::npos) << most;

  EXPECT_EQ(lines[2].rfind("most coins in 1 battles:", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find(" " + most + ":1"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3].rfind("share of the coins (%):", 0), 0u) << lines[3];
  int shares = 0;
  std::istringstream share(lines[3].substr(lines[3].find(':') + 1));
  for (std::string kindShare; share >> kindShare;) {
    const int percent = std::stoi(kindShare.substr(kindShare.find(':') + 1));
    if (std::string("134").find(kindShare[0]) == std::string::npos) {
      EXPECT_EQ(percent, 0) << kindShare;
    }
    shares += percent;
  }
  EXPECT_GE(shares, 98) << "each share is rounded down";
  EXPECT_LE(shares, 100);
}

// Every plan step the game does not take is named in the run's line and on the error stream
// with its time and why, the run still plays out, and it exits 1: a plan the game did not
// follow is no result to rely on. (A press can no longer land on the MENU button and stop the
// clock: presses a player could not make are refused, and the tower panel keeps clear of the
// HUD; the frame limit stays as the last guard.)
TEST(SimRuns, EveryPlanStepTheGameDidNotTakeIsNamedWithItsTimeAndWhy) {
  const auto plan =
      std::filesystem::temp_directory_path() / ("vh-sim-plan-" + std::to_string(getpid()) + ".txt");
  std::ofstream(plan) << R"(0 build 1 7
0.5 build 2 3   # not in the loadout
1 sell 3        # nothing there
2 upgrade 9
3 build 1 30    # level 2 has 12 spots
4 build 1 7     # taken by the first step
5 build 1 1
5 build 1 2
5 build 9 4     # the money runs out here: a Tesla
5 build 1 5
500 sell 7      # after the level's end
)";
  std::string errors;
  int exitCode = 0;
  const nlohmann::json run = testing_support::Simulate(
      "--level 2 --grade 3 --loadout 19000 --plan " + plan.string(), &errors, &exitCode);
  std::filesystem::remove(plan);
  EXPECT_NE(run["result"], "unfinished");
  EXPECT_EQ(exitCode, 1);
  const std::pair<int, const char*> missed[] = {
      {2, "tower kind 2 is not in the loadout"},
      {3, "no tower stands on spot 3"},
      {4, "no tower stands on spot 9"},
      {5, "the level has 12 build spots (0 to 11)"},
      {6, "a tower stands on spot 7 already"},
      {9, "it waited from 5.02 s for 250 coins; the level ended at "},
      {10, "while a step before it waited"},
      {11, "before the step's time"},
  };
  ASSERT_EQ(run["missed"].size(), std::size(missed)) << run.dump(2);
  for (size_t i = 0; i < std::size(missed); ++i) {
    const auto& [line, why] = missed[i];
    EXPECT_EQ(run["missed"][i]["line"], line);
    EXPECT_NE(run["missed"][i]["why"].get<std::string>().find(why), std::string::npos)
        << run["missed"][i];
    EXPECT_NE(errors.find(plan.string() + ":" + std::to_string(line) + ": "), std::string::npos)
        << errors;
  }
  EXPECT_EQ(run["missed"][0]["step"], "build 2 3");
  EXPECT_EQ(run["missed"][0]["stepSeconds"], 0.5);
  EXPECT_NE(errors.find(":2: build 2 3 at 0.5 s was not taken: tower kind 2 is not in the loadout"),
            std::string::npos)
      << errors;

  // A plan the game follows to the letter: nothing missed, exit 0.
  std::ofstream(plan) << "0 build 1 0\n";
  const nlohmann::json kept =
      testing_support::Simulate("--level 2 --grade 1 --plan " + plan.string(), &errors, &exitCode);
  std::filesystem::remove(plan);
  EXPECT_EQ(exitCode, 0) << errors;
  EXPECT_TRUE(kept["missed"].empty());
}

}  // namespace
