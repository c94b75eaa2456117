/*
 * Tests how a particle system's play state and time move as the engine ticks: starting when shown,
 * looping, stopping, pausing and following the time scale. Make builds a configured effect, ticks
 * advance it by 1/60 s each at normal speed, and the tests then read its state, time and play
 * count. Tick counts around a cycle's end stay six ticks away from it, so rounding of the summed
 * time cannot decide a result.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/loop/Engine.h"

namespace engine {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  // Configured while inactive, as a template would be, then shown.
  ParticleSystem& Make(float duration, bool loop, bool playOnAwake = true) {
    GameObject& object = engine.CreateObject("Effect");
    // Activation is what starts an effect that plays on awake, so the fields have to be set before
    // it.
    object.SetActive(false);
    ParticleSystem& ps = object.AddComponent<ParticleSystem>();
    ps.duration = duration;
    ps.loop = loop;
    ps.playOnAwake = playOnAwake;
    object.SetActive(true);
    return ps;
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) engine.Tick();
  }
  Engine engine;
};

struct CycleCase {
  const char* what;
  bool loop;
  // May be null, which leaves the effect alone for the whole run.
  std::function<void(ParticleSystem&)> at150;  // applied 2.5 s in
  int ticks;                                   // total run
  bool playing;
};

// One-second cycles.
const CycleCase kCycleCases[] = {
    {"one-shot is playing inside its cycle", false, nullptr, 54, true},
    {"one-shot stops by itself after its duration", false, nullptr, 66, false},
    {"a loop keeps playing", true, nullptr, 300, true},
    {"loop switched off: the running cycle still plays out", true,
     [](ParticleSystem& ps) { ps.loop = false; }, 174, true},
    {"loop switched off: then it stops", true, [](ParticleSystem& ps) { ps.loop = false; }, 186,
     false},
    {"Stop ends it at once", true, [](ParticleSystem& ps) { ps.Stop(); }, 151, false},
};

// Loop is switched off after 150 ticks, halfway through the third cycle, which ends at tick 180:
// at 174 the effect still plays, at 186 it has stopped.
TEST_F(ParticleTest, PlaysItsCyclesAndStops) {
  for (const CycleCase& c : kCycleCases) {
    SCOPED_TRACE(c.what);
    ParticleSystem& ps = Make(1, c.loop);
    EXPECT_TRUE(ps.isPlaying());
    for (int i = 0; i < c.ticks; ++i) {
      if (i == 150 && c.at150) c.at150(ps);
      engine.Tick();
    }
    EXPECT_EQ(ps.isPlaying(), c.playing);
    EXPECT_EQ(ps.isStopped(), !c.playing);
    engine.Destroy(ps.gameObject());
    engine.Tick();
  }
}

TEST_F(ParticleTest, PlayCarriesOnWhilePlayingAndRestartsWhenStopped) {
  ParticleSystem& ps = Make(5, true);
  Run(30);
  ps.Play();  // an enemy entering the range again
  Run(30);
  // 60 ticks make one second, so the second Play did not rewind. playCount counts starts, not
  // calls.
  EXPECT_NEAR(ps.time, 1, 1e-4);
  EXPECT_EQ(ps.playCount, 1);
  ps.Stop();
  ps.Play();
  EXPECT_EQ(ps.time, 0);
  EXPECT_EQ(ps.playCount, 2);

  ParticleSystem& idle = Make(1, false, /*playOnAwake=*/false);
  EXPECT_TRUE(idle.isStopped());
  Run(10);
  EXPECT_EQ(idle.time, 0);
}

TEST_F(ParticleTest, HidingStopsItAndShowingPlaysItAfresh) {
  ParticleSystem& ps = Make(1, false);
  // 1.5 seconds, past the end of the single cycle.
  Run(90);
  ASSERT_TRUE(ps.isStopped());
  ps.gameObject().SetActive(false);
  ps.gameObject().SetActive(true);  // a pooled effect taken again
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.time, 0);

  ps.gameObject().SetActive(false);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleTest, RunsOnGameTime) {
  ParticleSystem& ps = Make(1, false);
  engine.time().timeScale = 0;
  Run(120);
  // Frozen game time leaves the effect playing without moving it on.
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.time, 0);
  engine.time().timeScale = 2;
  Run(27);  // 54 steps of 1/60
  EXPECT_NEAR(ps.time, 0.9, 1e-4);
  // 66 steps in all make 1.1 s, past the one-second duration.
  Run(6);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleTest, PauseHoldsTimeAndClearMarksTheCut) {
  ParticleSystem& ps = Make(5, true);
  Run(30);
  ps.Pause();
  // Paused is a third state, neither playing nor stopped.
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isStopped());
  Run(30);
  EXPECT_NEAR(ps.time, 0.5, 1e-4);
  ps.Play();
  ps.Clear();
  // Clear notes the current time and does not rewind it.
  EXPECT_EQ(ps.clearedAt, ps.time);
  Run(30);
  EXPECT_NEAR(ps.time, 1, 1e-4);
  EXPECT_EQ(ps.playCount, 1);
}

}  // namespace
}  // namespace engine
