/*
 * Runs the built game as a separate process and checks how it opens a level, by its exit code, its
 * printed output and its store file. Each test makes a temporary directory; Game writes the script
 * there, runs the binary on it and returns once it has ended. A script whose expectations hold
 * gives exit code 0, while a refused level or data file gives 2 and a message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/engine/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code;
  std::string output;
};

// The game binary, headless, on its own store and data directory.
GameRun Game(const fs::path& work, const std::string& args, const std::string& script) {
  const fs::path file = work / "script.vhs";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the game starts.
  std::ofstream(file) << script;
  const std::string command = "XDG_DATA_HOME=" + work.string() + " " + VH_BINARY +
                              " --headless --script " + file.string() + " --store " +
                              (work / "progress.json").string() + " " + args + " 2>&1";
  GameRun run{0, ""};
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  // Waits for the process to end, so it must follow the loop that reads the output to its end;
  // closing earlier could cut the game off while it still writes.
  run.code = WEXITSTATUS(pclose(pipe));
  return run;
}

TEST(LevelStart, LevelAndGradeOpenThatLevelDirectly) {
  store_test::TempDir work;
  // The store counts levels from 0, so level 2 is stored as 1, while grade 3 is stored as 3.
  const GameRun run = Game(work.path(), "--level 2 --grade 3",
                           "frames 2\n"
                           "expect text GameManagerBehavior.Level_Infor == \"LEVEL 2 - HARD\"\n"
                           "expect store Grade == 3\n"
                           "expect store Level == 1\n");
  EXPECT_EQ(run.code, 0) << run.output;
}

TEST(LevelStart, ALevelThatIsNotThereIsRefused) {
  store_test::TempDir work;
  const GameRun run = Game(work.path(), "--level 99", "frames 1\n");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("There is no level 99"), std::string::npos) << run.output;
}

TEST(LevelStart, AMalformedLevelFileStopsTheGameNamingFileAndField) {
  store_test::TempDir work;
  const fs::path data = work.path() / "data";
  fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  const fs::path level = data / "levels" / "level02.json";
  std::string text = store_test::ReadFile(level);
  // The first wave's two groups, one count taken away.
  const nlohmann::json counts = nlohmann::json::parse(text)["waves"][0]["maxEnemies"];
  ASSERT_EQ(counts.size(), 2u);
  // Must match the file's own spacing: counts of 4 and 6 would give [4, 6].
  const std::string from = "\"maxEnemies\": [" + counts[0].dump() + ", " + counts[1].dump() + "]";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), "\"maxEnemies\": [" + counts[0].dump() + "]");
  store_test::WriteFile(level, text);

  const GameRun run = Game(work.path(), "--data " + data.string(), "expect store Money == 500\n");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(
      run.output.find(level.string() + ": waves[0].maxEnemies has 1 entries, enemyPrefab has 2"),
      std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(work.path() / "progress.json")) << "the game did not start";
}

}  // namespace
