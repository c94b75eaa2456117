/*
 * Checks that AspectCam sets the camera's orthographic size from the ratio of screen width to
 * height, rounded to two decimals. The screen size has to be in place before the tick that starts
 * the component.
 */
#include "services/AspectCam.h"

#include <gtest/gtest.h>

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

// 2340 x 1080 is 2.1667, rounded to 2.17, and gets 4.14, while 2220 x 1080 is 2.06 and gets 4.17.
// A square screen gets 5.
INSTANTIATE_TEST_SUITE_P(
    AspectCamPhones, AspectCamSizes,
    ::testing::Values(Screen{1280, 720, 5}, Screen{1920, 1080, 5}, Screen{1024, 600, 5.24f},
                      Screen{1280, 768, 5.38f}, Screen{2340, 1080, 4.14f},
                      Screen{2220, 1080, 4.17f}, Screen{1920, 1200, 5.58f},
                      Screen{2048, 1536, 6.74f}, Screen{1500, 1000, 6}, Screen{2160, 1080, 5},
                      // The edges: 2.09 lies inside the second range only when it is
                      // compared in 64 bits, 2.3 and 2.1 lie outside the first.
                      Screen{2090, 1000, 4.17f}, Screen{2300, 1000, 5}, Screen{2100, 1000, 5},
                      Screen{1000, 1000, 5}));

// Rounding halves away from zero would turn 112.5 into 1.13. The second case gives 1.38 under
// either rule.
TEST(AspectCamRatio, HalvesRoundToTheEvenNeighbour) {
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1125, 1000), 1.12f);  // 112.5
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1375, 1000), 1.38f);  // 137.5
  EXPECT_FLOAT_EQ(vornhold::AspectCam::ScreenRatio(1920, 1080), 1.78f);
}

}  // namespace
