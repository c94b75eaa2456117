#include "engine/math/Polyline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An L: three units east, then four north.
TEST(Polyline, AWalkAlongItFindsThePointAndItsLeg) {
  const std::vector<Vec2> l{{0, 0}, {3, 0}, {3, 4}};
  EXPECT_FLOAT_EQ(PolylineLength(l), 7);
  struct Case {
    float distance;
    Vec2 at, leg;
  };
  const Case cases[] = {
      {0, {0, 0}, {3, 0}},  {1.5f, {1.5f, 0}, {3, 0}}, {3, {3, 0}, {3, 0}},
      {5, {3, 2}, {0, 4}},  {7, {3, 4}, {0, 4}},       {9, {3, 4}, {0, 4}},  // held at the end
      {-1, {0, 0}, {3, 0}},                                                  // and at the start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const PolylinePoint p = PointAlong(l, c.distance);
    EXPECT_FLOAT_EQ(p.at.x, c.at.x);
    EXPECT_FLOAT_EQ(p.at.y, c.at.y);
    EXPECT_FLOAT_EQ(p.leg.x, c.leg.x);
    EXPECT_FLOAT_EQ(p.leg.y, c.leg.y);
  }
  EXPECT_FLOAT_EQ(PointAlong({{2, 5}}, 3).at.y, 5) << "a single point stays put";
  EXPECT_FLOAT_EQ(PolylineLength({}), 0);
}

}  // namespace
}  // namespace engine
