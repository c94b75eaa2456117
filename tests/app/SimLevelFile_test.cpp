#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/StoreTestSupport.h"

// `vornhold sim --level-file FILE`: a level file played as a player's own
// level is, and its verdict.

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kLevels = fs::path(VH_SOURCE_DIR) / "data" / "levels";

struct SimRun {
  std::vector<json> lines;
  std::string text;
  int exitCode = -1;
};

SimRun Sim(const std::string& args) {
  const std::string command = std::string(VH_BINARY) + " sim " + args + " 2>&1";
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) run.text += buffer;
  const int status = pipe ? pclose(pipe) : -1;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  size_t from = 0;
  for (size_t end; (end = run.text.find('\n', from)) != std::string::npos; from = end + 1) {
    json line = json::parse(run.text.substr(from, end - from), nullptr, false);
    if (line.is_discarded()) continue;
    line.erase("wallSeconds");
    run.lines.push_back(std::move(line));
  }
  return run;
}

std::string LevelFile(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.json", n);
  return (kLevels / name).string();
}

// What a battle came to, as both ways of playing it print it.
json Outcome(json line) {
  line.erase("level");
  return line;
}

// A shipped level's file, sent to a player and judged as one of theirs, is its
// level: the built-in player's battles and those without towers come out as
// `sim --all` plays them from a new player's store (--loadout), to the frame.
// The copy goes under a name of the player's, so nothing of the campaign's
// (its file name, its level number) can reach the battle.
TEST(SimLevelFile, EveryShippedLevelsFileGetsTheBattlesSimAllGivesItsLevel) {
  const SimRun all = Sim("--all --loadout 14789");
  const SimRun none = Sim("--all --plan none");
  ASSERT_EQ(all.lines.size(), 60u) << all.text;
  ASSERT_EQ(none.lines.size(), 60u) << none.text;
  store_test::TempDir levels;
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string name = "from a friend " + std::to_string(21 - level) + ".json";
    const fs::path copy = levels.path() / name;
    fs::copy_file(LevelFile(level), copy);
    const SimRun judged = Sim("--level-file '" + copy.string() + "'");
    ASSERT_EQ(judged.exitCode, 0) << judged.text;
    ASSERT_EQ(judged.lines.size(), 7u) << judged.text;
    for (size_t g = 0; g < 3; ++g) {
      const json& withTowers = all.lines[static_cast<size_t>(level - 1) * 3 + g];
      const json& without = none.lines[static_cast<size_t>(level - 1) * 3 + g];
      EXPECT_EQ(withTowers["level"], level);
      EXPECT_EQ(judged.lines[g]["level"], name);
      EXPECT_EQ(Outcome(judged.lines[g]), Outcome(withTowers));
      EXPECT_EQ(Outcome(judged.lines[3 + g]), Outcome(without));
    }
    const json& verdict = judged.lines.back()["verdict"];
    EXPECT_EQ(verdict["file"], name);
    for (size_t g = 0; g < 3; ++g) {
      EXPECT_EQ(verdict["grades"][g]["result"], judged.lines[g]["result"]);
      EXPECT_EQ(verdict["grades"][g]["health"], judged.lines[g]["health"]);
      EXPECT_EQ(verdict["noTowers"][g]["money"], judged.lines[3 + g]["money"]);
    }
    // Without towers every shipped level is lost; with them, a new player's team loses a few of
    // the last ones at some grade, and the verdict warns of exactly those.
    json expected = json::array();
    const char* grades[] = {"Easy", "Medium", "Hard"};
    for (size_t g = 0; g < 3; ++g)
      if (judged.lines[g]["result"] != "won")
        expected.push_back(std::string(grades[g]) +
                           " is lost by the built-in player: it may be too hard.");
    EXPECT_EQ(verdict["warnings"], expected);
  }
}

TEST(SimLevelFile, ALevelWonWithoutTowersIsWarnedOf) {
  store_test::TempDir dir;
  json level = json::parse(store_test::ReadFile(LevelFile(1)));
  level["health"] = {1000, 1000, 1000};
  std::ofstream(dir.path() / "soft.json") << level.dump();
  const SimRun judged = Sim("--level-file " + (dir.path() / "soft.json").string());
  ASSERT_EQ(judged.exitCode, 0) << judged.text;
  const json& verdict = judged.lines.back()["verdict"];
  EXPECT_EQ(verdict["noTowers"][0]["result"], "won");
  EXPECT_EQ(verdict["warnings"],
            json::array({"Won without a single tower at Easy, Medium, Hard: the towers are not "
                         "needed there."}));
}

TEST(SimLevelFile, AFileTheLoaderRefusesPlaysNothingAndSaysWhy) {
  store_test::TempDir dir;
  std::ofstream(dir.path() / "broken.json") << R"({"name": "Broken", "paths": [[[0, 0]]]})";
  const SimRun judged = Sim("--level-file " + (dir.path() / "broken.json").string());
  EXPECT_EQ(judged.exitCode, 2);
  EXPECT_TRUE(judged.lines.empty());
  EXPECT_NE(judged.text.find("broken.json: paths[0] needs at least 2 waypoints"), std::string::npos)
      << judged.text;
  const SimRun missing = Sim("--level-file " + (dir.path() / "none.json").string());
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.text.find("none.json: is missing"), std::string::npos) << missing.text;
}

TEST(SimLevelFile, WithAGradeItPlaysThatOneBattle) {
  const SimRun one = Sim("--level-file " + LevelFile(2) + " --grade 2 --plan none");
  ASSERT_EQ(one.exitCode, 0) << one.text;
  ASSERT_EQ(one.lines.size(), 1u) << one.text;
  EXPECT_EQ(one.lines[0]["level"], "level02.json");
  EXPECT_EQ(one.lines[0]["grade"], 2);
  EXPECT_EQ(one.lines[0]["result"], "lost");
}

}  // namespace
