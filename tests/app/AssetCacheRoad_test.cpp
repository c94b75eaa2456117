// A new player's road to the first level, drawn with no cache, with an empty
// one, with the one the first run filled and with that one damaged: every
// way shows the same title and the same level, pixel for pixel.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/GameScript.h"

namespace {

namespace fs = std::filesystem;
using testing_support::kPlayLevel;
using testing_support::RunGameScript;
using testing_support::TitleToLoadout;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AssetCacheRoad : public ::testing::Test {
 protected:
  AssetCacheRoad()
      : dir(fs::temp_directory_path() / ("vh-cache-road-" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~AssetCacheRoad() override { fs::remove_all(dir); }

  // The title and level 1 after the player's clicks, as two PNG files' bytes.
  std::pair<std::string, std::string> Play(const std::string& name, const std::string& args) {
    const fs::path title = dir / (name + "-title.png"), level = dir / (name + "-level.png");
    const std::string script = "wait 1\nscreenshot " + title.string() + "\n" + TitleToLoadout(1) +
                               kPlayLevel + "wait 1\nscreenshot " + level.string() + "\n";
    const testing_support::ScriptOutcome outcome = RunGameScript(script, args);
    EXPECT_EQ(outcome.exitCode, 0) << name << ": " << outcome.errors;
    return {Contents(title), Contents(level)};
  }

  fs::path dir;
};

TEST_F(AssetCacheRoad, TheRoadLooksTheSameWithAndWithoutTheCache) {
  const fs::path cache = dir / "assets";
  const auto plain = Play("plain", "");
  ASSERT_GT(plain.first.size(), 1000u);
  ASSERT_NE(plain.first, plain.second);
  EXPECT_FALSE(fs::exists(cache));

  EXPECT_EQ(Play("filling", "--asset-cache " + cache.string()), plain);
  std::vector<fs::path> entries;
  std::set<std::string> kept;
  for (const auto& entry : fs::directory_iterator(cache)) {
    entries.push_back(entry.path());
    kept.insert(entry.path().filename().string().substr(0, 15));
  }
  // The ground drawn was painted and kept, and no other: the title's, which is
  // the first level's (the map on the way is never drawn by this script).
  EXPECT_EQ(kept, (std::set<std::string>{"battlefield_01-"}));

  EXPECT_EQ(Play("filled", "--asset-cache " + cache.string()), plain);

  for (const fs::path& entry : entries) fs::resize_file(entry, fs::file_size(entry) - 3);
  EXPECT_EQ(Play("damaged", "--asset-cache " + cache.string()), plain);
}

}  // namespace
