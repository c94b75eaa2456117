/*
 * Checks that losing health shakes the camera and that it returns exactly to where it stood. The
 * fixture runs one frame before it places the camera at `origin`, and the tests then count frames
 * until position and rotation match again.
 */
#include "battle/CameraShake.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using engine::Vec3;

class Shake : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.Frames(1);
    world.camera->transform().localPosition = origin;
  }
  bool InPlace() const {
    const engine::Transform& t = world.camera->transform();
    return t.localPosition == origin && t.localRotation == engine::Quat{};
  }
  // Frames until the camera is back in place, counting the frame it returns.
  int FramesUntilInPlace() {
    for (int frame = 1; frame <= 100; ++frame) {
      world.Frames(1);
      if (InPlace()) return frame;
    }
    // Gives up after 100 frames, so a shake that does not end fails the test instead of hanging
    // it.
    return -1;
  }
  BattleWorld world;
  const Vec3 origin{1, 2, -10};
};

// The intensity starts at 0.03 and loses 0.002 a frame: 0.03 / 0.002 = 15 frames of jitter, and
// the next one restores the camera.
TEST_F(Shake, JittersFifteenFramesAndIsBackOnTheSixteenth) {
  world.gm->Health(world.gm->Health() - 1);
  EXPECT_EQ(FramesUntilInPlace(), 16);
  EXPECT_FALSE(world.shake->shaking);
}

TEST_F(Shake, JitterStaysWithinTheIntensity) {
  world.shake->Shake();
  world.Frames(1);
  const engine::Transform& t = world.camera->transform();
  EXPECT_NE(t.localPosition, origin);
  EXPECT_LE((t.localPosition - origin).Length(), 0.03f + 1e-6f);
  EXPECT_LE(std::abs(t.localRotation.w - 1), 0.03f * 0.2f + 1e-6f);
  EXPECT_FLOAT_EQ(world.shake->shake_intensity, 0.03f - 0.002f);
}

TEST_F(Shake, ASecondHitRestartsTheShakeButKeepsTheFirstOrigin) {
  world.gm->Health(world.gm->Health() - 1);
  world.Frames(2);
  world.gm->Health(world.gm->Health() - 1);
  EXPECT_EQ(world.shake->shake_intensity, 0.03f);
  EXPECT_EQ(world.shake->originPosition, origin);
  EXPECT_EQ(FramesUntilInPlace(), 16);
}

}  // namespace
