/*
 * Runs a SpawnEnemyInTime inside a BattleWorld, frame by frame, and checks a level that ends by
 * its clock instead of by its last wave. Load hands the world a hook that builds and wires the
 * spawner while the scene is made, so the scene number and the stored grade are set before it. The
 * tests then step frames, by count or until a condition holds, and read the spawner, the game
 * manager, the store and the two end panels. Timings are counted at 60 frames to the second.
 */
#include "battle/SpawnEnemyInTime.h"

#include <gtest/gtest.h>

#include "battle/Damage.h"
#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;
using engine::GameObject;
using vornhold::SpawnEnemyInTime;
using vornhold::Wave;

class TimedWaves : public ::testing::Test {
 protected:
  // The hook stays in world.extra after this returns, so it captures its arguments by value. It
  // also sets spawner, which makes s() usable only after Load.
  void Load(std::vector<Wave> waves, float timeUp, float length = 40) {
    world.extra = [this, waves, timeUp, length](engine::Scene& scene) {
      auto& s = scene.CreateObject("Spawner").AddComponent<SpawnEnemyInTime>();
      world.WireSpawner(s, scene, waves, length);
      s.timeCount = &world.SceneLabel(scene, "TimeCount");
      // The label starts hidden, so finding it active later proves that the spawner showed it.
      s.timeCount->gameObject().SetActive(false);
      s.timeUp = timeUp;
      spawner = &s;
    };
    world.Load();
  }
  // The lists of a Wave run in parallel, one entry per group; this makes a wave of one group.
  Wave Group(engine::TemplateRef tpl, float interval, int32_t count, int32_t code = 1) {
    return Wave{{tpl}, {interval}, {count}, {code}};
  }
  SpawnEnemyInTime& s() { return *spawner; }
  // Steps before it asks, so a condition that already holds gives 1 and not 0. Running out of
  // frames gives -1, which the callers catch with ASSERT_GT.
  int FramesUntil(const std::function<bool()>& done, int limit = 20000) {
    for (int f = 1; f <= limit; ++f) {
      world.Frames(1);
      if (done()) return f;
    }
    return -1;
  }
  size_t EnemiesOnField() { return world.engine.FindGameObjectsWithTag("Enemy").size(); }

  BattleWorld world;
  Ref<SpawnEnemyInTime> spawner;
  // Built through world, so it has to be declared after it: members are initialised in order of
  // declaration.
  engine::TemplateRef slow = world.EnemyTemplate("2Enemy", 100, 0.1f);
};

TEST(TimedClock, ReadsWholeMinutesAndSeconds) {
  // Fractions are cut off, not rounded: 125.7 is 125 whole seconds, 2 minutes and 5 seconds, and
  // 59.5 stays at 00:59.
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{125.7f, "02:05"},  {59.5f, "00:59"}, {600, "10:00"}, {0.4f, "00:00"},
               {3599.9f, "59:59"}, {121, "02:01"},   {9.0f, "00:09"}};
  for (const auto& c : cases)
    EXPECT_EQ(SpawnEnemyInTime::ClockText(c.seconds), c.shown) << c.seconds;
}

TEST_F(TimedWaves, ClockRunsHiddenThroughTheCountdownAndGainsEightSecondsAtTheRelease) {
  Load({Group(slow, 1, 3)}, 120);
  world.Frames(1);
  EXPECT_EQ(world.gm->KillInLevel(), 0);
  EXPECT_FALSE(s().timeCount->gameObject().activeSelf());
  const int released = FramesUntil([&] { return s().check_NextWave; });
  EXPECT_EQ(released, 420) << "7 s after the start";
  EXPECT_TRUE(s().timeCount->gameObject().activeSelf());
  // 120 at the start, less the 7 s of the countdown, plus the 8 s gained: 121.
  EXPECT_NEAR(s().timeUp, 121, 0.05);
  EXPECT_FALSE(s().FinalWave->gameObject().activeSelf());
  EXPECT_TRUE(s().CurrentWave->gameObject().activeSelf());
  world.Frames(1);
  // One frame later the clock is just under 121, and the cut fraction leaves 120 whole seconds.
  EXPECT_EQ(s().timeCount->text, "02:00");
  EXPECT_EQ(world.store.GetInt("WavesPass"), 0) << "the timed spawner counts no releases";
}

TEST_F(TimedWaves, WavesOverlapAndFollowOnTheirTimerNotOnAClearField) {
  // The enemies barely move, so the field never clears; the waves come anyway.
  Load({Group(slow, 0.5f, 2), Group(slow, 0.5f, 2), Group(slow, 0.5f, 1)}, 300);
  ASSERT_GT(FramesUntil([&] { return world.gm->Wave() == 1; }), 0);
  EXPECT_EQ(EnemiesOnField(), 2u);
  EXPECT_FALSE(s().check_NextWave);
  // Five seconds after the last spawn of wave 1, wave 2 is released.
  const int waited = FramesUntil([&] { return s().check_NextWave; });
  // 5 s at 60 frames each is 300.
  EXPECT_NEAR(waited, 300, 2);
  ASSERT_GT(FramesUntil([&] { return world.gm->Wave() == 3; }), 0);
  // All of 2 + 2 + 1 are still walking.
  EXPECT_EQ(EnemiesOnField(), 5u);
  EXPECT_FALSE(world.gm->gameOver);
}

TEST_F(TimedWaves, GradeDoesNotShortenTheIntervals) {
  world.store.SetInt("Grade", 3);
  Load({Group(slow, 2, 5)}, 300);
  ASSERT_GT(FramesUntil([&] { return s().enemiesSpawned[0] == 2; }), 0);
  // With the plain SpawnEnemy, grade 3 turns 2 s into 1.5 s; here the full 2 s, or 120 frames,
  // must remain.
  EXPECT_FLOAT_EQ(s().spawnInterval[0], 2.0f);
  const int next = FramesUntil([&] { return s().enemiesSpawned[0] == 3; });
  EXPECT_NEAR(next, 120, 1);
}

TEST_F(TimedWaves, NextWaveReleasesTheWaitingWaveAtOnceWithoutCountingIt) {
  Load({Group(slow, 0.1f, 1), Group(slow, 0.1f, 1)}, 300);
  ASSERT_GT(FramesUntil([&] { return world.gm->Wave() == 1; }), 0);
  // Far short of the 300 frames of the wait, so the release below can only come from the call.
  world.Frames(10);
  EXPECT_FALSE(s().check_NextWave);
  s().NextWave();
  EXPECT_TRUE(s().check_NextWave);
  EXPECT_FALSE(s().btn_NextWave->gameObject().activeSelf());
  world.Frames(1);
  EXPECT_EQ(s().enemiesSpawned[0], 1) << "wave 2 spawns at once";
  EXPECT_EQ(world.store.GetInt("WavesPass"), 0);
}

TEST_F(TimedWaves, AfterTheLastWaveTheBattleGoesOnUntilTheClockRunsOut) {
  // Level 1 has no kill target, so the clock's end is a win.
  Load({Group(slow, 0.1f, 2)}, 20);
  ASSERT_GT(FramesUntil([&] { return world.gm->Wave() == 1; }), 0);
  // The clock stands near 21 s at the release (20 - 7 + 8), so these ten seconds leave it about
  // half full.
  world.Frames(600);
  EXPECT_EQ(EnemiesOnField(), 2u) << "no new enemies, the old ones still walk";
  EXPECT_FALSE(world.gm->gameOver);
  EXPECT_FALSE(world.victoryPanel->activeSelf());
  EXPECT_GT(s().timeUp, 0);
  ASSERT_GT(FramesUntil([&] { return world.gm->gameOver; }), 0);
  EXPECT_LE(s().timeUp, 0);
  EXPECT_TRUE(world.victoryPanel->activeSelf());
  EXPECT_EQ(world.gm->Health(), 20);
}

TEST_F(TimedWaves, TheKillTargetDecidesWhenTheClockRunsOut) {
  // Level 9 on Hard asks for 135 kills.
  const struct {
    int32_t kills;
    bool won;
  } cases[] = {{134, false}, {135, true}, {160, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kills);
    world.scenesValue = 9;
    world.store.SetInt("Grade", 3);
    // A 2 s clock ends before the 7 s countdown does, so no enemy appears and the kills are just
    // those entered below.
    Load({Group(slow, 1, 1)}, 2);
    world.Frames(1);
    EXPECT_EQ(world.gm->MaxWave(), 135);
    world.gm->KillInLevel(c.kills);
    ASSERT_GT(FramesUntil([&] { return world.gm->gameOver; }), 0);
    // Extra frames after the end would expose a defeat that is counted again.
    world.Frames(3);
    EXPECT_EQ(world.victoryPanel->activeSelf(), c.won);
    EXPECT_EQ(world.defeatPanel->activeSelf(), !c.won);
    EXPECT_EQ(world.gm->Health() > 0, c.won);
    EXPECT_EQ(world.store.GetInt("DefeatTimes"), c.won ? 0 : 1) << "a defeat is counted once";
    // The store outlives Load, so this defeat would otherwise show up in the next case.
    world.store.SetInt("DefeatTimes", 0);
  }
}

TEST_F(TimedWaves, AuraKillsDoNotCountTowardsTheTarget) {
  world.scenesValue = 4;  // Easy: 120 kills
  Load({Group(slow, 0.01f, 130)}, 40);
  ASSERT_GT(FramesUntil([&] { return world.gm->Wave() == 1; }), 0);
  world.Frames(1);
  // Even turns use the homing bullet and odd ones the aura, so 130 enemies split into 65 and 65.
  // Were aura kills counted, 130 would pass the target of 120 and win.
  int n = 0;
  for (GameObject* e : world.engine.FindGameObjectsWithTag("Enemy"))
    vornhold::Hit(*e, 1000, n++ % 2 ? vornhold::kAura : vornhold::kHomingBullet);
  world.Frames(1);
  EXPECT_EQ(world.gm->KillInLevel(), 65);
  EXPECT_EQ(world.store.GetInt("CountAllEnemiesIsKilled"), 130);
  ASSERT_GT(FramesUntil([&] { return world.gm->gameOver; }), 0);
  EXPECT_TRUE(world.defeatPanel->activeSelf());
}

TEST_F(TimedWaves, AFallenBaseIsNotTurnedIntoAWinByTheClock) {
  world.scenesValue = 1;  // no kill target: the clock's end would be a win
  Load({Group(slow, 0.1f, 1)}, 3);
  world.Frames(2);
  world.gm->Health(0);
  ASSERT_TRUE(world.gm->gameOver);
  // With the two frames above this makes 402, past the 3 s clock but short of the release at 420
  // that would add time.
  world.Frames(400);
  EXPECT_LE(s().timeUp, 0);
  EXPECT_FALSE(world.victoryPanel->activeSelf());
  EXPECT_TRUE(world.defeatPanel->activeSelf());
}

TEST_F(TimedWaves, AClockSetAtZeroEndsTheLevelOnTheFirstFrame) {
  Load({Group(slow, 1, 1)}, 0);
  world.Frames(1);
  EXPECT_TRUE(world.gm->gameOver);
  EXPECT_TRUE(world.victoryPanel->activeSelf()) << "level 1 has a kill target of 0";
}

}  // namespace
