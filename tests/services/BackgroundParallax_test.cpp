/*
 * Moves a camera past two background layers and checks where they end up. The first tick records
 * the camera's position, and later ticks shift each layer by the camera's movement since the last
 * one, scaled by the layer's index and eased by Smoothing.
 */
#include "services/BackgroundParallax.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace {

class ServicesParallax : public ::testing::Test {
 protected:
  ServicesParallax() {
    parallax_ = &camera_.AddComponent<vornhold::BackgroundParallax>();
    // Both layers start at the same place, so a difference between them later comes from their
    // index alone.
    for (const char* name : {"Near", "Far"}) {
      engine::GameObject& layer = engine_.CreateObject(name);
      layer.transform().localPosition = {10, 2, 5};
      parallax_->Backgrounds.push_back(layer.ref());
    }
    parallax_->ParallaxScale = 0.5f;
    parallax_->ParallaxReductionFactor = 1;
    engine_.Tick();  // Start remembers where the camera is
  }
  engine::Vec3 At(size_t layer) const {
    return parallax_->Backgrounds[layer]->transform().position();
  }

  engine::Engine engine_;
  engine::GameObject& camera_ = engine_.CreateObject("Main Camera");
  vornhold::BackgroundParallax* parallax_ = nullptr;
};

TEST_F(ServicesParallax, LayersSlideAgainstTheCameraDeeperOnesFurther) {
  // At 1/60 s per frame the factor would be 1000 / 60, about 16.7, before the clamp.
  parallax_->Smoothing = 1000;  // the blend factor clamps to 1: straight to the target
  camera_.transform().localPosition = {2, 7, 0};
  engine_.Tick();
  // d = (0 - 2) * 0.5 = -1; layer i moves by d * (i * 1 + 1); only x moves.
  EXPECT_EQ(At(0), (engine::Vec3{9, 2, 5}));
  EXPECT_EQ(At(1), (engine::Vec3{8, 2, 5}));
  engine_.Tick();
  EXPECT_EQ(At(0), (engine::Vec3{9, 2, 5})) << "a camera at rest moves nothing";
}

TEST_F(ServicesParallax, LayersEaseTowardsTheTargetByFrameTimeTimesSmoothing) {
  // The targets are x = 9 and x = 8, so a tenth of the way from 10 leads to 9.9 and 9.8.
  parallax_->Smoothing = 6;  // 1/60 s * 6 = a tenth of the way per frame
  camera_.transform().localPosition = {2, 0, 0};
  engine_.Tick();
  EXPECT_NEAR(At(0).x, 9.9f, 1e-5);
  EXPECT_NEAR(At(1).x, 9.8f, 1e-5);
}

TEST_F(ServicesParallax, AGoneLayerIsSkipped) {
  parallax_->Smoothing = 1000;
  engine_.Destroy(*parallax_->Backgrounds[0]);
  // The reference reads as empty only after the destroyed object is gone, which this tick brings
  // about.
  engine_.Tick();
  ASSERT_FALSE(parallax_->Backgrounds[0]);
  camera_.transform().localPosition = {2, 0, 0};
  engine_.Tick();
  // The empty slot stays in the list, so the second layer keeps index 1 and still moves by -1 * 2,
  // from 10 to 8.
  EXPECT_EQ(At(1).x, 8);
}

}  // namespace
