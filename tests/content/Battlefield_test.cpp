/*
 * Paints small battlefields from road polylines and judges them by colour: the average of a pixel
 * window around a world point must read as dirt on a road and as grass elsewhere. Other checks
 * cover opacity, repeatability by seed, and empty or degenerate input.
 */
#include "content/art/Battlefield.h"

#include <gtest/gtest.h>

#include <vector>

namespace content {
namespace {

using Paths = std::vector<std::vector<engine::Vec2>>;

constexpr int kW = 640, kH = 360;
constexpr float kPpu = 36;  // 17.8 x 10 units, as the camera shows them

struct Rgb {
  double r, g, b;
};

// Average colour of a small window, so a single pebble or flower cannot decide.
Rgb Sample(const engine::Bitmap& img, engine::Vec2 world) {
  // The world origin is the image centre and y is flipped, since pixel rows grow downwards: (-6,
  // 3) becomes pixel (104, 72). Nothing is clamped, so a point must map at least 3 pixels inside
  // the image.
  int cx = static_cast<int>(kW / 2.0 + world.x * kPpu),
      cy = static_cast<int>(kH / 2.0 - world.y * kPpu);
  Rgb sum{0, 0, 0};
  int n = 0;
  for (int y = cy - 3; y <= cy + 3; ++y) {
    for (int x = cx - 3; x <= cx + 3; ++x) {
      const uint8_t* p = img.Pixel(x, y);
      sum = {sum.r + p[0], sum.g + p[1], sum.b + p[2]};
      ++n;
    }
  }
  return {sum.r / n, sum.g / n, sum.b / n};
}

// Dirt needs red above green and grass needs green above red, so no colour passes both, though one
// may fail both.
bool IsDirt(Rgb c) {
  return c.r > c.g && c.g > c.b && c.r - c.b > 40;
}
bool IsGrass(Rgb c) {
  return c.g > c.r + 15 && c.g > c.b + 30;
}

// Two roads that merge at (0, 0) and continue as one.
const Paths kMerging = {{{-9, 3}, {-4, 3}, {0, 0}, {5, 0}, {9, -3}}, {{-9, -3}, {-4, -3}, {0, 0}}};

TEST(PaintBattlefield, RoadFollowsEveryPolylineAndGrassFillsTheRest) {
  engine::Bitmap img = PaintBattlefield(kW, kH, kPpu, kMerging, 11);
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);
  struct Case {
    engine::Vec2 at;
    bool road;
  };
  // (-2, 1.5) and (7, -1.5) are midpoints of slanted segments; (-4, 3.42) lies 0.42 above a corner
  // and so tests the road's width.
  const Case cases[] = {
      {{-6, 3}, true},   {{-2, 1.5}, true}, {{0, 0}, true},     {{2.5, 0}, true},
      {{7, -1.5}, true}, {{-6, -3}, true},  {{-2, -1.5}, true}, {{-4, 3.42}, true},
      {{-6, 0}, false},  {{3, 3}, false},   {{3, -3}, false},   {{-7, 4.4}, false},
      {{6, 2}, false},   {{-8, -1}, false},
  };
  for (const Case& c : cases) {
    Rgb got = Sample(img, c.at);
    if (c.road) {
      EXPECT_TRUE(IsDirt(got)) << "no road at " << c.at.x << "," << c.at.y << ": " << got.r << " "
                               << got.g << " " << got.b;
    } else {
      EXPECT_TRUE(IsGrass(got)) << "no grass at " << c.at.x << "," << c.at.y << ": " << got.r << " "
                                << got.g << " " << got.b;
    }
  }
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    ASSERT_EQ(img.rgba[i], 255) << "hole at " << i / 4;
}

TEST(PaintBattlefield, SameSeedSamePictureOtherSeedOtherGrass) {
  engine::Bitmap a = PaintBattlefield(kW, kH, kPpu, kMerging, 5);
  engine::Bitmap b = PaintBattlefield(kW, kH, kPpu, kMerging, 5);
  engine::Bitmap c = PaintBattlefield(kW, kH, kPpu, kMerging, 6);
  EXPECT_EQ(a.rgba, b.rgba);
  EXPECT_NE(a.rgba, c.rgba);
}

TEST(PaintBattlefield, EdgeCases) {
  engine::Bitmap none = PaintBattlefield(kW, kH, kPpu, {}, 1);
  EXPECT_TRUE(IsGrass(Sample(none, {0, 0})));
  // A path with a single point and an empty path paint without trouble.
  engine::Bitmap odd = PaintBattlefield(kW, kH, kPpu, {{{0, 0}}, {}}, 1);
  EXPECT_TRUE(IsDirt(Sample(odd, {0, 0})));
  EXPECT_TRUE(PaintBattlefield(0, 10, kPpu, kMerging, 1).empty());
}

}  // namespace
}  // namespace content
