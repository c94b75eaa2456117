#include "content/audio/Echo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content::audio {
namespace {

constexpr int kFrames = 1000;
constexpr int kDelay = 300;

// One impulse on the left, 100 frames before the end of the buffer.
StereoBuffer WithImpulse(bool loops) {
  StereoBuffer buffer(kFrames, loops);
  buffer.Add(kFrames - 100, 1.0f, 0.0f);
  return buffer;
}

float EnergyAround(const StereoBuffer& buffer, int frame) {
  float sum = 0.0f;
  for (int f = frame; f < frame + 40 && f < buffer.frames(); ++f) {
    sum += std::fabs(buffer.data()[2 * f]) + std::fabs(buffer.data()[2 * f + 1]);
  }
  return sum;
}

TEST(Echo, OnALoopTheRepeatsWrapRoundTheSeam) {
  StereoBuffer buffer = WithImpulse(/*loops=*/true);
  ApplyEcho(buffer, {.delayFrames = kDelay, .feedback = 0.5f, .wet = 0.5f, .dampingHz = 20000});
  // Repeats land at 900 + 300 - 1000 = 200, then 500 and 800, and the fourth
  // wraps again to 100: that one is fed by a repeat, not by the dry signal.
  for (int frame : {200, 500, 800, 100}) {
    EXPECT_GT(EnergyAround(buffer, frame), 0.01f) << frame;
  }
  EXPECT_GT(EnergyAround(buffer, 200), EnergyAround(buffer, 500));
  EXPECT_GT(EnergyAround(buffer, 800), EnergyAround(buffer, 100));
  EXPECT_EQ(EnergyAround(buffer, 340), 0.0f);
}

TEST(Echo, OnAOneShotTheRepeatsStopAtTheEnd) {
  StereoBuffer buffer = WithImpulse(/*loops=*/false);
  ApplyEcho(buffer, {.delayFrames = kDelay, .feedback = 0.5f, .wet = 0.5f, .dampingHz = 20000});
  EXPECT_EQ(EnergyAround(buffer, 0), 0.0f);
  EXPECT_EQ(EnergyAround(buffer, 200), 0.0f);
  EXPECT_GT(EnergyAround(buffer, 900), 0.5f);
}

TEST(Echo, PingPongSendsTheFirstRepeatToTheOtherSide) {
  StereoBuffer buffer = WithImpulse(/*loops=*/true);
  ApplyEcho(buffer, {.delayFrames = kDelay, .feedback = 0.5f, .wet = 0.5f, .dampingHz = 20000});
  float left = 0.0f, right = 0.0f;
  for (int f = 200; f < 240; ++f) {
    left += std::fabs(buffer.data()[2 * f]);
    right += std::fabs(buffer.data()[2 * f + 1]);
  }
  EXPECT_GT(right, 10.0f * left);
}

}  // namespace
}  // namespace content::audio
