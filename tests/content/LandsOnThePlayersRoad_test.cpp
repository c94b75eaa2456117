#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/PngFile.h"
#include "tests/support/GameScript.h"

// A new player's road into the second land: from an empty store, by the
// pointer alone, the first level won (the moves of the scenario where a new
// player wins it), then the map's second level, Easy and Play. Level 2,
// Twin Fords, is in the river land: the stream its name promises runs
// across the field and its roads wade through it.

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

// The average colour around a world point on the 1280x720 screen, where the
// camera shows 72 pixels a unit with (0, 0) in the middle.
Rgb At(const engine::RgbImage& shot, float x, float y) {
  const int cx = static_cast<int>(640 + x * 72), cy = static_cast<int>(360 - y * 72);
  int r = 0, g = 0, b = 0, n = 0;
  for (int py = cy - 3; py <= cy + 3; ++py)
    for (int px = cx - 3; px <= cx + 3; ++px) {
      const uint8_t* p = &shot.rgb[(static_cast<size_t>(py) * shot.width + px) * 3];
      r += p[0];
      g += p[1];
      b += p[2];
      ++n;
    }
  return {r / n, g / n, b / n};
}

TEST(LandsOnThePlayersRoad, TheSecondLevelIsTheRiverLandWithTheFordsItsNamePromises) {
  std::ifstream firstLevel(fs::path(VH_SOURCE_DIR) / "tests/scenarios/new_player_wins_level1.vhs");
  ASSERT_TRUE(firstLevel) << "the first level's scenario";
  std::stringstream script;
  script << firstLevel.rdbuf();
  const fs::path shot =
      fs::temp_directory_path() / ("vh-lands-road-" + std::to_string(getpid()) + ".png");
  script << "\nclick SelectLevel.btn_Level[1]\nwait 0.6\nclick SelectLevel.btn_Easy\nwait 0.6\n"
         << testing_support::kPlayLevel
         << "expect field GameManagerBehavior.scenesValue == 2\n"
         // The gate opens on the level; the countdown is still running then.
         << "wait 1.5\nscreenshot " << shot.string() << "\n";
  const testing_support::ScriptOutcome run = testing_support::RunGameScript(script.str());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const engine::RgbImage picture = engine::ReadPngFile(shot);
  if (!std::getenv("VH_KEEP_SHOT")) fs::remove(shot);
  ASSERT_EQ(picture.width, 1280);

  // The stream between the two roads, away from both: water.
  const Rgb water = At(picture, -5.6f, 0.6f);
  EXPECT_GT(water.b, water.r + 60) << water.r << " " << water.g << " " << water.b;
  EXPECT_GT(water.b, water.g) << water.r << " " << water.g << " " << water.b;
  // Each road wades through it: at the ford the road shows through the water,
  // bluer than the same road on dry ground.
  for (float road : {2.3f, -1.75f}) {
    const Rgb ford = At(picture, -5.6f, road), dry = At(picture, -7.4f, road);
    EXPECT_GT(ford.b - ford.r, dry.b - dry.r + 30) << "the ford at y " << road;
  }
  // The ground is the river land's grass, green and lush.
  const Rgb grass = At(picture, 1.0f, 1.3f);
  EXPECT_GT(grass.g, grass.r + 30);
}

}  // namespace
