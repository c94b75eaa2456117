/*
 * Steps a SpawnEnemy through BattleWorld at 60 frames to the second and checks when waves are
 * released, how their groups spawn and when the level is won or lost. Load installs a scene hook
 * that wires a fresh spawner, and the tests then read its labels and counters beside the game
 * manager's wave number and the store. The first frame after Load runs Start, which is why many
 * frame counts open with 1. The store keeps its values from one Load to the next, so the grade is
 * set before loading.
 */
#include "battle/SpawnEnemy.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;
using engine::GameObject;
using vornhold::SpawnEnemy;
using vornhold::Wave;

class Waves : public ::testing::Test {
 protected:
  // Loading again replaces the scene, as a level restart would.
  void Load(std::vector<Wave> waves, float length = 40) {
    // Kept in world.extra beyond this call, hence the copies of waves and length. It points
    // spawner at the new object, so s() follows the latest Load.
    world.extra = [this, waves, length](engine::Scene& scene) {
      auto& s = scene.CreateObject("Spawner").AddComponent<SpawnEnemy>();
      world.WireSpawner(s, scene, waves, length);
      spawner = &s;
    };
    world.Load();
  }
  Wave Group(engine::TemplateRef tpl, float interval, int32_t count, int32_t code = 1) {
    return Wave{{tpl}, {interval}, {count}, {code}};
  }
  SpawnEnemy& s() { return *spawner; }
  // Frames until the spawner releases spawning, or -1.
  int FramesUntilReleased(int limit = 1000) {
    // Counts from 1 because a frame runs before each check; a release that already happened also
    // returns 1.
    for (int f = 1; f <= limit; ++f) {
      world.Frames(1);
      if (s().check_NextWave) return f;
    }
    return -1;
  }
  int FramesUntilWave(int32_t wave, int limit = 5000) {
    // The wave number goes up when a wave has ended, so waiting for 1 means waiting for the end of
    // the first wave.
    for (int f = 1; f <= limit; ++f) {
      world.Frames(1);
      if (world.gm->Wave() == wave) return f;
    }
    return -1;
  }

  BattleWorld world;
  Ref<SpawnEnemy> spawner;
  // Both templates come from world and must be declared after it. On a path of length 2 the fast
  // one arrives in under a tenth of a second, while the slow one needs four seconds.
  engine::TemplateRef slow = world.EnemyTemplate("2Enemy", 100, 0.5f);
  engine::TemplateRef fast = world.EnemyTemplate("1Enemy", 100, 30);
};

TEST_F(Waves, OpeningCountdownReleasesTheFirstWaveSevenSecondsAfterTheStart) {
  Load({Group(slow, 1, 3), Group(slow, 1, 3)});
  // Read before any frame has run: the banner opens at 6, not 7, because 0 is shown for a full
  // second too.
  EXPECT_EQ(s().FinalWave->text, "ENEMIES COMING...6");
  world.Frames(1);  // Start
  EXPECT_EQ(world.gm->MaxWave(), 2);
  EXPECT_FALSE(s().CurrentWave->gameObject().activeSelf());
  std::vector<std::string> seen;
  // Each pass is one second, so the sixth reads 0 with 360 frames gone since Start.
  for (int second = 1; second <= 6; ++second) {
    world.Frames(60);
    seen.push_back(s().FinalWave->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ENEMIES COMING...5", "ENEMIES COMING...4",
                                            "ENEMIES COMING...3", "ENEMIES COMING...2",
                                            "ENEMIES COMING...1", "ENEMIES COMING...0"}));
  // 360 + 59 = 419 frames, one short of the release.
  world.Frames(59);
  EXPECT_FALSE(s().check_NextWave);
  EXPECT_EQ(world.store.GetInt("WavesPass"), 0);
  world.Frames(1);  // 420 frames after Start: 7 s
  EXPECT_TRUE(s().check_NextWave);
  EXPECT_EQ(s().FinalWave->text, "FINAL WAVE!");
  EXPECT_FALSE(s().FinalWave->gameObject().activeSelf());
  EXPECT_TRUE(s().CurrentWave->gameObject().activeSelf());
  EXPECT_TRUE(s().LengthWave->gameObject().activeSelf());
  EXPECT_EQ(world.store.GetInt("WavesPass"), 1);
  world.Frames(1);
  EXPECT_EQ(s().enemiesSpawned[0], 1) << "the zero spawn times let the first wave spawn at once";
}

TEST_F(Waves, NextWaveComesFiveSecondsAfterAWaveEnds) {
  // The first wave is one fast enemy on a short path, so it ends almost as soon as it is released.
  Load({Group(fast, 0.1f, 1), Group(slow, 1, 1)}, 2);
  const int ended = FramesUntilWave(1);
  ASSERT_GT(ended, 0);
  EXPECT_FALSE(s().check_NextWave);
  EXPECT_EQ(s().count, 1);
  EXPECT_TRUE(s().timeBetween2Turn->gameObject().activeSelf());
  EXPECT_EQ(s().timeBetween2Turn->text, "5");
  EXPECT_EQ(world.sound->ButtonClick->playingClip()->name, "wave_warning");
  std::vector<std::string> seen;
  for (int second = 1; second <= 4; ++second) {
    world.Frames(60);
    seen.push_back(s().timeBetween2Turn->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1"}));
  // 240 + 59 = 299 frames, one before the five seconds are over.
  world.Frames(59);
  EXPECT_FALSE(s().check_NextWave);
  world.Frames(1);
  EXPECT_TRUE(s().check_NextWave);
  EXPECT_EQ(s().count, 0);
  EXPECT_EQ(s().timeBetween2Turn->text, "0");
  EXPECT_FALSE(s().timeBetween2Turn->gameObject().activeSelf());
  // The opening release and this one.
  EXPECT_EQ(world.store.GetInt("WavesPass"), 2);
}

TEST_F(Waves, NextWaveButtonReleasesAtOnceWhileTheBannerCountsOn) {
  Load({Group(slow, 1, 3), Group(slow, 1, 3)});
  // Three seconds after Start, in the middle of the opening countdown.
  world.Frames(1 + 180);
  s().NextWave();
  EXPECT_TRUE(s().check_NextWave);
  EXPECT_FALSE(s().btn_NextWave->gameObject().activeSelf());
  EXPECT_EQ(world.store.GetInt("WavesPass"), 1);
  world.Frames(1);
  EXPECT_EQ(s().enemiesSpawned[0], 1);
  // The banner started at 6 and three seconds have passed; the early release did not reset it.
  EXPECT_EQ(s().FinalWave->text, "ENEMIES COMING...3");
  // Takes the total to 422 frames, just past the countdown's own end at 421.
  world.Frames(240);
  EXPECT_FALSE(s().FinalWave->gameObject().activeSelf());
  EXPECT_EQ(world.store.GetInt("WavesPass"), 2) << "the countdown's end counts once more";
}

TEST_F(Waves, GradeShortensIntervalsIn32BitFloats) {
  struct Case {
    int32_t grade;
    float interval;
  };
  for (const Case c : {Case{1, 2.0f}, Case{2, 2.0f * 0.88f}, Case{3, 1.5f}}) {
    world.store.SetInt("Grade", c.grade);
    Load({Group(slow, 2.0f, 5)});
    // Start, 420 frames to the release and one more for the first spawn, so the loop below
    // measures from a spawn that has only just happened.
    world.Frames(1 + 421);
    SCOPED_TRACE(c.grade);
    // Compared exactly, so a product worked out in double precision would fail for grade 2.
    EXPECT_EQ(s().spawnInterval[0], c.interval);
    // Spawns follow on the first frame after the interval has passed.
    const int first = s().enemiesSpawned[0];
    int frames = 0;
    // The cap keeps a spawner that has stopped from hanging the test; the longest interval needs
    // about 120 frames.
    while (s().enemiesSpawned[0] == first && frames < 500) {
      world.Frames(1);
      ++frames;
    }
    // The two bounds allow one frame of slack: 2 s may take 120 or 121 frames, 1.5 s 90 or 91.
    EXPECT_GT(frames / 60.0, c.interval - 1.0 / 60);
    EXPECT_LE(frames / 60.0, c.interval + 1.5 / 60);
  }
  EXPECT_NE(static_cast<double>(2.0f * 0.88f), 1.76) << "the 32-bit product, not the decimal";
}

TEST_F(Waves, AnUnknownGradeKeepsTheIntervalInForce) {
  world.store.SetInt("Grade", 3);
  Load({Group(slow, 2.0f, 5)});
  world.Frames(5);
  world.store.SetInt("Grade", 7);
  // Grade 3 has already cut 2 s to 1.5 s. Grade 7 has no factor of its own and must leave that in
  // place, not bring back 2 s.
  world.Frames(5);
  EXPECT_EQ(s().spawnInterval[0], 1.5f);
}

TEST_F(Waves, AnEmptyGroupNeitherSpawnsNorHoldsItsWave) {
  // The first group asks for 0 enemies, so the wave has to end on the second group's single enemy.
  Load({Wave{{slow, fast}, {0.1f, 0.1f}, {0, 1}, {1, 1}}, Group(slow, 1, 1)}, 2);
  ASSERT_GT(FramesUntilWave(1), 0);
  EXPECT_EQ(world.gm->Wave(), 1);
}

TEST_F(Waves, AnyEnemyOnTheFieldKeepsTheWaveOpen) {
  Load({Group(fast, 0.1f, 1), Group(slow, 1, 1)}, 2);
  // Placed by the test and not by the spawner, on a long path of its own, so it counts only as an
  // enemy on the field.
  GameObject& straggler = world.SpawnEnemy(slow, world.MakePath({{-8, 0}, {30, 0}}));
  // Half a second after the release, enough for the wave's own fast enemy to spawn and reach the
  // end.
  world.Frames(1 + 420 + 30);
  EXPECT_EQ(s().enemiesSpawned[0], 1);
  EXPECT_EQ(world.gm->Wave(), 0) << "the straggler is still walking";
  world.engine.Destroy(straggler);
  world.Frames(2);
  EXPECT_EQ(world.gm->Wave(), 1);
}

TEST_F(Waves, ASingleWaveIsWonTheFrameAfterItEnds) {
  Load({Group(fast, 0.1f, 1)}, 2);
  ASSERT_GT(FramesUntilWave(1), 0);
  EXPECT_FALSE(world.gm->gameOver);
  EXPECT_FALSE(world.victoryPanel->activeSelf());
  EXPECT_FALSE(s().timeBetween2Turn->gameObject().activeSelf()) << "no countdown after the last";
  // The win is decided one frame after the wave number reaches the number of waves, so the checks
  // above must still find the level open.
  world.Frames(1);
  EXPECT_TRUE(world.gm->gameOver);
  EXPECT_TRUE(world.victoryPanel->activeSelf());
}

TEST_F(Waves, TheLastEnemyTakingTheLastHealthLosesTheLevelForGood) {
  world.health = {1, 1, 1};
  Load({Group(fast, 0.1f, 1)}, 2);
  ASSERT_GT(FramesUntilWave(1), 0);
  EXPECT_TRUE(world.defeatPanel->activeSelf());
  EXPECT_EQ(world.store.GetInt("DefeatTimes"), 1);
  // The win would fall on the next frame; two seconds give it ample time to appear wrongly.
  world.Frames(120);
  EXPECT_FALSE(world.victoryPanel->activeSelf()) << "a lost level is not won as well";
  EXPECT_TRUE(world.defeatPanel->activeSelf());
  EXPECT_TRUE(world.gm->gameOver);
}

TEST_F(Waves, PathCodesPickTheirPaths) {
  struct Case {
    int32_t code;
    std::set<int> paths;  // 1-based; 0 the template's own (none)
  };
  const Case cases[] = {{1, {1}},    {2, {2}}, {3, {3}},    {4, {4}},
                        {5, {3, 4}}, {6, {5}}, {7, {1, 2}}, {9, {0}}};
  for (const Case& c : cases) {
    // An interval of 0 spawns on every frame, and the long default path keeps the slow enemies on
    // the field to be counted.
    Load({Group(slow, 0, 40, c.code)});
    world.Frames(1 + 421 + 40);
    const vornhold::Path* paths[] = {&s().waypoints, &s().waypoints2, &s().waypoints3,
                                     &s().waypoints4, &s().waypoints5};
    std::map<int, int> used;
    for (GameObject* e : world.engine.FindGameObjectsWithTag("Enemy")) {
      const vornhold::Path& walked = e->GetComponent<vornhold::MoveEnemy>()->waypoints;
      int which = 0;
      // A path is recognised by its first point, so the five must start in different places. An
      // enemy that matches none stays at 0, as with code 9, which picks no path.
      for (int p = 0; p < 5; ++p)
        if (!walked.empty() && walked.front() == (*paths[p]).front()) which = p + 1;
      ++used[which];
    }
    SCOPED_TRACE(c.code);
    std::set<int> seen;
    for (auto [path, n] : used) seen.insert(path);
    EXPECT_EQ(seen, c.paths) << "both halves of a random code are drawn over 40 spawns";
  }
}

}  // namespace
