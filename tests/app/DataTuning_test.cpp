#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/StoreTestSupport.h"
#include "tests/support/SimRun.h"

namespace {

namespace fs = std::filesystem;

// The damage a designer writes in towers.json is the damage the battle deals:
// the same fixed plan on level 1, once with the shipped data and once with a
// copy whose first Machine bullet hits for 1 instead of 8, plays differently.
TEST(DataTuning, AProjectileDamageInTheDataFileChangesTheBattle) {
  store_test::TempDir dir;
  const fs::path data = dir.path() / "data";
  fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  nlohmann::json towers;
  std::ifstream(data / "towers.json") >> towers;
  bool changed = false;
  for (auto& p : towers["projectiles"])
    if (p["name"] == "Bullet1_Level1") {
      EXPECT_EQ(p["damage"], 8);
      p["damage"] = 1;
      changed = true;
    }
  ASSERT_TRUE(changed);
  std::ofstream(data / "towers.json") << towers.dump(2);
  const fs::path plan = dir.path() / "plan.txt";
  std::ofstream(plan) << "0 build 1 4\n0 build 1 9\n0 build 1 1\n";

  const std::string args = "--level 1 --grade 1 --loadout 10000 --seed 5 --plan " + plan.string();
  const nlohmann::json shipped = testing_support::SimulateOutcome(args);
  const nlohmann::json weak = testing_support::SimulateOutcome(args + " --data " + data.string());
  EXPECT_EQ(shipped["result"], "won");
  EXPECT_EQ(weak["result"], "lost");
  EXPECT_LT(weak["kills"].get<int>(), shipped["kills"].get<int>());
}

}  // namespace
