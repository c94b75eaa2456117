/*
 * Checks easing values at fixed points, then runs tweens on one panel in a live engine. The tween
 * tests advance time with RunTicks, where 60 ticks make one second of game time, so a duration
 * converts directly into a number of ticks.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/tween/Easing.h"

namespace {

using engine::Ease;

// InOutBack is symmetric about its middle: the value at 0.25 lies as far below 0 as the value at
// 0.75 lies above 1.
TEST(Easing, StandardCurvesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::OutBack, 0.0f, 0.0f},
      {Ease::OutBack, 1.0f, 1.0f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.0f, 0.0f},
      {Ease::InOutBack, 1.0f, 1.0f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::Linear, 0.3f, 0.3f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5)
        << static_cast<int>(c.ease) << " at " << c.t;
}

class Tweens : public ::testing::Test {
 protected:
  Tweens() : panel(engine.CreateObject("Panel")) {
    panel.AddRectTransform().anchoredPosition = {0, 300};
  }
  engine::Engine engine;
  // Refers to an object the engine created, so it must be declared after the engine to be
  // initialised after it.
  engine::GameObject& panel;
};

TEST_F(Tweens, AnchoredPositionReachesTargetOnGameTimeAndCallsBack) {
  int completions = 0;
  engine.tweens().MoveAnchored(panel, {0, 0}, 1.5f).SetEase(Ease::OutBack).OnComplete([&] {
    ++completions;
  });
  engine.RunTicks(45);  // half way: out-back overshoots past the target
  // OutBack is about 1.088 at half time, which puts y near 300 * (1 - 1.088), or about -26.
  EXPECT_LT(panel.rectTransform()->anchoredPosition.y, 0.0f);
  engine.RunTicks(45);
  EXPECT_FLOAT_EQ(panel.rectTransform()->anchoredPosition.y, 0.0f);
  EXPECT_EQ(completions, 1);
  // Extra ticks after the end show that the callback does not fire again.
  engine.RunTicks(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ZeroDurationSetsAtOnceAndPausedTimeHoldsGameTweens) {
  engine.tweens().Scale(panel, {1.2f, 1.2f, 1}, 0);
  // Checked before any tick: a zero duration applies the target within the call.
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.2f);
  engine.time().timeScale = 0;
  engine.tweens().Scale(panel, {1, 1, 1}, 0.5f);
  engine.RunTicks(60);
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.2f) << "game-time tween waits while paused";
  engine.tweens().Scale(panel, {1, 1, 1}, 0.5f).SetIgnoreTimeScale();
  // Half a second is 30 ticks, with one to spare.
  engine.RunTicks(31);
  EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.0f);
}

TEST_F(Tweens, EndSilentlyWhenTheirObjectIsGone) {
  bool called = false;
  engine.tweens().Scale(panel, {2, 2, 1}, 0.5f).OnComplete([&] { called = true; });
  engine.Destroy(panel);
  engine.RunTicks(60);
  EXPECT_FALSE(called);
  // The tween is also dropped from the active list, not just left without its callback.
  EXPECT_EQ(engine.tweens().active(), 0u);
}

}  // namespace
