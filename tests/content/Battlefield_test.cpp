#include "content/art/Battlefield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace content {
namespace {

using Paths = std::vector<std::vector<engine::Vec2>>;

constexpr int kW = 640, kH = 360;
constexpr float kPpu = 36;  // 17.8 x 10 units, as the camera shows them

struct Rgb {
  double r, g, b;
};

double Distance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// Average colour of a small window, so a single pebble or flower cannot decide.
Rgb Sample(const engine::Bitmap& img, engine::Vec2 world, int radius = 3) {
  int cx = static_cast<int>(kW / 2.0 + world.x * kPpu),
      cy = static_cast<int>(kH / 2.0 - world.y * kPpu);
  Rgb sum{0, 0, 0};
  int n = 0;
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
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
// Points on those roads, and points of open ground beside them.
const engine::Vec2 kOnRoad[] = {{-6, 3},    {-2, 1.5f}, {0, 0},      {2.5f, 0},
                                {7, -1.5f}, {-6, -3},   {-2, -1.5f}, {-4, 3.42f}};
const engine::Vec2 kOffRoad[] = {{-6, 0}, {3, 3}, {3, -3}, {-7, 1.2f}, {6, 2}, {-8, -1}};

engine::Bitmap Paint(Land land, const Paths& roads, uint32_t seed, std::vector<Water> water = {}) {
  return PaintBattlefield(kW, kH, kPpu, GroundPlan{land, roads, std::move(water)}, seed);
}

Rgb Mean(const engine::Bitmap& img, const engine::Vec2 (&points)[8]) {
  Rgb sum{0, 0, 0};
  for (engine::Vec2 p : points) {
    const Rgb c = Sample(img, p);
    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
  }
  return {sum.r / 8, sum.g / 8, sum.b / 8};
}

TEST(PaintBattlefield, TheMeadowsRoadFollowsEveryPolylineAndGrassFillsTheRest) {
  engine::Bitmap img = Paint(Land::Meadow, kMerging, 11);
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);
  for (engine::Vec2 at : kOnRoad) {
    const Rgb got = Sample(img, at);
    EXPECT_TRUE(IsDirt(got)) << "no road at " << at.x << "," << at.y << ": " << got.r << " "
                             << got.g << " " << got.b;
  }
  for (engine::Vec2 at : kOffRoad) {
    const Rgb got = Sample(img, at);
    EXPECT_TRUE(IsGrass(got)) << "no grass at " << at.x << "," << at.y << ": " << got.r << " "
                              << got.g << " " << got.b;
  }
}

// Each land paints the whole picture, its road along every polyline in a
// surface of its own that stands out from the ground beside it, and ground
// and road together unlike any other land's.
TEST(PaintBattlefield, EveryLandLaysItsOwnRoadOverItsOwnGround) {
  std::vector<std::pair<Rgb, Rgb>> looks;
  for (Land land : kLands) {
    SCOPED_TRACE(LandName(land));
    const engine::Bitmap img = Paint(land, kMerging, 11);
    for (size_t i = 3; i < img.rgba.size(); i += 4)
      ASSERT_EQ(img.rgba[i], 255) << "hole at " << i / 4;
    Rgb ground{0, 0, 0};
    for (engine::Vec2 at : kOffRoad) {
      const Rgb c = Sample(img, at, 6);
      ground = {ground.r + c.r / 6, ground.g + c.g / 6, ground.b + c.b / 6};
    }
    const Rgb road = Mean(img, kOnRoad);
    EXPECT_GT(Distance(road, ground), 35);
    for (engine::Vec2 at : kOnRoad)
      EXPECT_LT(Distance(Sample(img, at), road), Distance(Sample(img, at), ground))
          << "no road at " << at.x << "," << at.y;
    for (engine::Vec2 at : kOffRoad)
      EXPECT_LT(Distance(Sample(img, at, 6), ground), Distance(Sample(img, at, 6), road))
          << "a road at " << at.x << "," << at.y;
    for (const auto& [otherGround, otherRoad] : looks)
      EXPECT_GT(Distance(ground, otherGround) + Distance(road, otherRoad), 45);
    looks.emplace_back(ground, road);
  }
}

// A stream across both roads at x = -6.5: its water shows where it runs, and
// where a road crosses it the crossing is drawn over the road, each kind its
// own way; the road beyond the water is the road still.
TEST(PaintBattlefield, WaterRunsWhereItsCourseGoesAndRoadsCrossIt) {
  const Water::Crossing kinds[] = {Water::Crossing::Bridge, Water::Crossing::Ford,
                                   Water::Crossing::Broken};
  for (Land land : kLands) {
    SCOPED_TRACE(LandName(land));
    const engine::Bitmap dry = Paint(land, kMerging, 4);
    std::vector<Rgb> crossings;
    for (Water::Crossing kind : kinds) {
      const Water stream{{{-6.3f, 6}, {-6.6f, 0}, {-6.4f, -6}}, 1.2f, Water::Kind::Stream, kind};
      const engine::Bitmap wet = Paint(land, kMerging, 4, {stream});
      EXPECT_GT(Distance(Sample(wet, {-6.55f, 1.2f}), Sample(dry, {-6.55f, 1.2f})), 40)
          << "no water";
      const Rgb crossing = Sample(wet, {-6.5f, 3}, 5);
      EXPECT_GT(Distance(crossing, Sample(dry, {-6.5f, 3}, 5)), 25)
          << "no crossing " << static_cast<int>(kind);
      const Rgb road = Mean(dry, kOnRoad);
      EXPECT_LT(Distance(Sample(wet, {-2, 1.5f}), road), 35)
          << "the road changed away from the water";
      crossings.push_back(crossing);
    }
    EXPECT_GT(Distance(crossings[0], crossings[1]), 20) << "a bridge and a ford look alike";
    EXPECT_GT(Distance(crossings[0], crossings[2]), 12) << "a bridge and a broken one look alike";
  }
}

TEST(PaintBattlefield, AMarshLiesInPoolsAlongItsCourse) {
  const Water marsh{{{2, 5}, {2.5f, -5}}, 2.0f, Water::Kind::Marsh, Water::Crossing::Bridge};
  const engine::Bitmap dry = Paint(Land::River, kMerging, 8);
  const engine::Bitmap wet = Paint(Land::River, kMerging, 8, {marsh});
  int watery = 0;
  for (float y : {4.2f, 3.2f, 2.2f, -2.2f, -3.2f, -4.2f}) {
    const engine::Vec2 at{2.0f + (5 - y) * 0.05f, y};
    if (Distance(Sample(wet, at), Sample(dry, at)) > 40) ++watery;
  }
  EXPECT_GE(watery, 4) << "the marsh's pools along its course";
  EXPECT_LT(Distance(Sample(wet, {6.5f, 3}, 6), Sample(dry, {6.5f, 3}, 6)), 25) << "far from it";
}

TEST(PaintBattlefield, SameSeedSamePictureOtherSeedOtherGround) {
  for (Land land : kLands) {
    SCOPED_TRACE(LandName(land));
    engine::Bitmap a = Paint(land, kMerging, 5);
    engine::Bitmap b = Paint(land, kMerging, 5);
    engine::Bitmap c = Paint(land, kMerging, 6);
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_NE(a.rgba, c.rgba);
  }
}

TEST(PaintBattlefield, EdgeCases) {
  engine::Bitmap none = Paint(Land::Meadow, {}, 1);
  EXPECT_TRUE(IsGrass(Sample(none, {0, 0})));
  // A path with a single point and an empty path paint without trouble, as
  // does water of one point or none.
  engine::Bitmap odd = Paint(Land::Meadow, {{{0, 0}}, {}}, 1,
                             {Water{{{3, 3}}, 1, Water::Kind::Stream, Water::Crossing::Ford},
                              Water{{}, 1, Water::Kind::Marsh, Water::Crossing::Bridge}});
  EXPECT_TRUE(IsDirt(Sample(odd, {0, 0})));
  EXPECT_TRUE(PaintBattlefield(0, 10, kPpu, GroundPlan{Land::Snow, kMerging, {}}, 1).empty());
}

}  // namespace
}  // namespace content
