#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/StoreTestSupport.h"
#include "tests/support/SimRun.h"

namespace {

namespace fs = std::filesystem;

// The kind the built-in player spent most coins on.
std::string MostSpentOn(const nlohmann::json& run) {
  std::string kind = "-";
  int most = 0;
  for (const auto& [k, coins] : run["spent"].items())
    if (coins.get<int>() > most) most = coins.get<int>(), kind = k;
  return kind;
}

// The built-in player, given a bullet tower (Laser) and an aura (Voltage),
// picks by what the level's field makes of them: an aura strikes every enemy
// in range, so it wins where the enemies crowd and loses where they come
// one at a time; on a level won by kills, which an aura's do not count, the
// bullet tower gets the coins, and without the clock the aura gets its share.
TEST(BotChoices, TheAuraIsPickedWhereTheEnemiesCrowdAndNotWhereKillsCount) {
  struct Case {
    const char* name;
    int level;
    std::function<void(nlohmann::json&)> edit;
    const char* mostSpentOn;  // "" where either may lead
    bool auraBuilt;
  };
  const auto everyInterval = [](double seconds) {
    return [seconds](nlohmann::json& level) {
      for (auto& wave : level["waves"])
        for (auto& interval : wave["spawnInterval"]) interval = seconds;
    };
  };
  const Case cases[] = {
      {"crowded road", 1, everyInterval(0.4), "4", true},
      {"one enemy at a time", 1, everyInterval(5.0), "3", false},
      {"timed level", 4, [](nlohmann::json&) {}, "3", false},
      {"the same level without its clock", 4,
       [](nlohmann::json& l) {
         l.erase("timeUp");
         l.erase("killTarget");
       },
       "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_test::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    char file[32];
    std::snprintf(file, sizeof file, "level%02d.json", c.level);
    nlohmann::json level;
    std::ifstream(data / "levels" / file) >> level;
    c.edit(level);
    std::ofstream(data / "levels" / file) << level.dump(2);
    const nlohmann::json run =
        testing_support::Simulate("--level " + std::to_string(c.level) +
                                  " --grade 1 --loadout 34000 --data " + data.string());
    EXPECT_EQ(run["result"], "won") << run.dump();
    if (*c.mostSpentOn) {
      EXPECT_EQ(MostSpentOn(run), c.mostSpentOn) << run.dump();
    }
    EXPECT_EQ(run["spent"].contains("4"), c.auraBuilt) << run.dump();
  }
}

}  // namespace
