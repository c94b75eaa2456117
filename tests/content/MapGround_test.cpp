#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/RgbImage.h"
#include "engine/sdl/PngFile.h"
#include "tests/support/GameScript.h"
#include "tests/support/ScreenSize.h"

// The level map as a new player scrolls it, looked at in the pictures the
// game draws: one field from the first level to the last, with no edge where
// one picture meets another.

namespace {

namespace fs = std::filesystem;

using Size = testing_support::ScreenSize;

// How sharply each column of the band differs from the next, row by row: the
// step of the middle row, so a tuft of grass or a flower, which steps on a
// few rows only, does not count, and a seam, which steps on every row, does.
std::vector<int> ColumnSteps(const engine::RgbImage& image, int top, int bottom) {
  std::vector<int> steps;
  std::vector<int> rows;
  for (int x = 0; x + 1 < image.width; ++x) {
    rows.clear();
    for (int y = top; y < bottom; ++y) {
      const uint8_t* a = image.Pixel(x, y);
      const uint8_t* b = image.Pixel(x + 1, y);
      int step = 0;
      for (int c = 0; c < 3; ++c) step += std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c]));
      rows.push_back(step);
    }
    std::nth_element(rows.begin(), rows.begin() + rows.size() / 2, rows.end());
    steps.push_back(rows[rows.size() / 2]);
  }
  return steps;
}

// Two bands of the screen show only the map's ground, across its whole
// width: between the top row of buttons and the highest level buttons, and
// between the lowest level buttons and the bottom row. A column where one
// picture meets another steps in both; a tuft of grass or a button's edge
// in one only.
TEST(MapGround, ItsGroundHasNoSeamWhereverItIsScrolledTo) {
  for (const Size size : {Size{2340, 1080}, Size{1280, 720}}) {
    SCOPED_TRACE(size.text());
    const fs::path dir =
        fs::temp_directory_path() / ("vh-map-" + size.text() + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string script = "wait 1\nclick StartGame.btn_Start\nwait 1.1\n";
    const int kPositions = 3;
    // Grass steps by two or three levels of colour from one pixel to the
    // next; the edge between two level grounds stepped by 7 to 47.
    const int kMostStep = 5;
    for (int i = 0; i < kPositions; ++i) {
      script += "screenshot " + (dir / (std::to_string(i) + ".png")).string() + "\n";
      // A drag from the middle to the top-left corner scrolls on by about
      // half a screen.
      script += "drag /Canvas/panelMap/Scroll SelectLevel.btn_Exit\nwait 1\n";
    }
    const testing_support::ScriptOutcome run =
        testing_support::RunGameScript(script, "--size " + size.text());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const float unit = static_cast<float>(size.height) / 720;
    const int top = static_cast<int>(112 * unit), bottom = static_cast<int>(140 * unit);
    const int lowTop = static_cast<int>(560 * unit), lowBottom = static_cast<int>(578 * unit);
    for (int i = 0; i < kPositions; ++i) {
      const engine::RgbImage image = engine::ReadPngFile(dir / (std::to_string(i) + ".png"));
      ASSERT_EQ(image.width, size.width);
      const std::vector<int> upper = ColumnSteps(image, top, bottom);
      const std::vector<int> lower = ColumnSteps(image, lowTop, lowBottom);
      std::vector<int> steps(upper.size());
      for (size_t x = 0; x < steps.size(); ++x) steps[x] = std::min(upper[x], lower[x]);
      const auto sharpest = std::max_element(steps.begin(), steps.end());
      EXPECT_LE(*sharpest, kMostStep)
          << "position " << i << ": a seam at x = " << (sharpest - steps.begin());
    }
    fs::remove_all(dir);
  }
}

// Scrolled as far as it goes, the map shows its last level, not a field
// beyond it.
TEST(MapGround, ScrollingToTheEndStopsAtTheLastLevel) {
  std::string script = "wait 1\nclick StartGame.btn_Start\nwait 1.1\n";
  for (int i = 0; i < 8; ++i)
    script += "drag /Canvas/panelMap/Scroll SelectLevel.btn_Exit\nwait 0.6\n";
  script += "layout onscreen /Canvas/panelMap/Scroll/Content/Level20/Locked\n";
  for (const char* size : {"1280x720", "1024x768", "2560x1080"}) {
    SCOPED_TRACE(size);
    const testing_support::ScriptOutcome run =
        testing_support::RunGameScript(script, std::string("--size ") + size);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
  }
}

}  // namespace
