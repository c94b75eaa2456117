#include "services/AspectCam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "content/Presentation.h"

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"

namespace {

struct Screen {
  int width, height;
  float size;
};

class AspectCamSizes : public ::testing::TestWithParam<Screen> {};

TEST_P(AspectCamSizes, TheCameraTakesTheSizeOfItsScreenShapeAtStart) {
  const Screen s = GetParam();
  engine::Engine engine;
  engine.SetScreenSize(s.width, s.height);
  engine::GameObject& camera = engine.CreateObject("Main Camera");
  auto& cam = camera.AddComponent<engine::Camera>();
  // No case expects 1, so a component that left the size alone would fail every case.
  cam.orthographicSize = 1;
  camera.AddComponent<vornhold::AspectCam>();
  engine.Tick();
  EXPECT_FLOAT_EQ(cam.orthographicSize, s.size) << s.width << " x " << s.height;
}

INSTANTIATE_TEST_SUITE_P(AspectCamPhones, AspectCamSizes,
                         ::testing::Values(Screen{1280, 720, 5}, Screen{1920, 1080, 5},
                                           Screen{1024, 600, 5.24f}, Screen{1280, 768, 5.38f},
                                           Screen{2340, 1080, 4.14f}, Screen{2220, 1080, 4.17f},
                                           Screen{1920, 1200, 5.58f}, Screen{2048, 1536, 6.74f},
                                           Screen{1500, 1000, 6},
                                           // The edges: 2.09 lies inside the second range only when
                                           // it is compared in 64 bits.
                                           Screen{2090, 1000, 4.17f}, Screen{2110, 1000, 4.14f},
                                           Screen{2290, 1000, 4.14f}));

// Shapes the tuned table leaves out: between two tuned shapes up to 16:9 the
// size lies between theirs; wider ones keep 16:9's size; narrower than 4:3,
// 4:3's.
struct Between {
  int width, height;
  float size;
};

TEST(AspectCamBetween, AShapeTheTableLeavesOutGetsTheSizeOfItsNeighbours) {
  const Between cases[] = {
      {1400, 1000, 6.4353f},                   // 1.4: 7/17 of the way from 4:3 to 3:2
      {1550, 1000, 5.79f},                     // halfway from 3:2 to 16:10
      {1740, 1000, 5.1371f},                   // 3/7 of the way from 1.71 to 16:9
      {1360, 1000, 6.6094f},                   // just wider than 4:3
      {1770, 1000, 5.0343f},                   // just narrower than 16:9
      {2160, 1080, 5},                         // 18:9
      {2100, 1000, 5},                         // between the two wide ranges
      {2300, 1000, 5},       {2560, 1080, 5},  // 21:9
      {1000, 1000, 6.74f},
  };
  for (const Between& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_NEAR(vornhold::AspectCam::OrthographicSizeFor(
                    vornhold::AspectCam::ScreenRatio(c.width, c.height)),
                c.size, 1e-4f);
  }
}

// From 4:3 to 21:9, every shape the table leaves out sees at least the whole
// field a 16:9 screen sees (17.8 by 10 units) and no more than the ground
// painted around it, so nothing is cut off and there are no bars.
TEST(AspectCamBetween, EveryShapeLeftOutSeesTheWholeFieldAndNoBars) {
  const float tuned[] = {1.33f, 1.5f, 1.6f, 1.67f, 1.71f, 1.78f};
  for (int hundredths = 133; hundredths <= 240; ++hundredths) {
    const float r = vornhold::AspectCam::ScreenRatio(hundredths * 10, 1000);
    const double wide = r;
    if ((r > 2.1f && r < 2.3f) || (wide > 2.01 && wide < 2.09) ||
        std::find(std::begin(tuned), std::end(tuned), r) != std::end(tuned))
      continue;
    SCOPED_TRACE(r);
    const float size = vornhold::AspectCam::OrthographicSizeFor(r);
    const float high = 2 * size, across = high * r;
    EXPECT_GE(across, 17.78f);
    EXPECT_GE(high, 10);
    EXPECT_LE(across, content::kGroundSize.x);
    EXPECT_LE(high, content::kGroundSize.y);
  }
}

// Rounding halves away from zero would turn 112.5 into 1.13. The second case gives 1.38 under
// either rule.
TEST(AspectCamRatio, HalvesRoundToTheEvenNeighbour) {
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1125, 1000), 1.12f);  // 112.5
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1375, 1000), 1.38f);  // 137.5
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1920, 1080), 1.78f);
}

}  // namespace
