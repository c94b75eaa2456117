/*
 * Checks the towers that act on a whole range at a fixed interval, and at the end ElecGunShot,
 * which picks a single target. Each test builds a small world, puts shop factors in the store
 * before the tower is built, ticks once so the tower starts, and then runs just past the pulse it
 * wants to see. Damage shows in an enemy's currentHealth, and a slow in speed falling below
 * speedDefault. Much of the code is about giving that speed back when the enemy leaves, the slow
 * ends or the tower is sold. The run times are tied to the pulse intervals, so changing one means
 * working out the other again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/BulletElectric.h"
#include "tests/support/GameScript.h"
#include "tests/towers/TowerTestWorld.h"
#include "towers/AroundNSlowEnemies.h"
#include "towers/AroundShotEnemies.h"
#include "towers/AroundShotEnemies1.h"
#include "towers/ElecGunShot.h"
#include "towers/SlowEnemies.h"

namespace {

using engine::GameObject;
using towers_test::TowerTestWorld;
using vornhold::PulseTower;

// One row: levelIndex counts the upgrades made after building, so 0 is the first level, and
// expected is the damage of a single pulse.
struct PulseCase {
  const char* name;
  int kind;
  int levelIndex;
  float factor;  // the shop's damage factor
  float expected;
};

class PulseDamage : public ::testing::TestWithParam<PulseCase> {};

// A pulse tower of `kind` with a base damage of 10, started.
PulseTower& BuildPulse(TowerTestWorld& world, int kind) {
  // Handed to Tower so that the base damage is in place before the tick below starts the tower.
  const auto base = [](PulseTower& p) { p.damage = 10; };
  // kind must be 4, 6 or 9. Any other value leaves the pointer null, and the return would
  // dereference it.
  PulseTower* tower = nullptr;
  if (kind == 4) tower = &world.Tower<vornhold::AroundShotEnemies>({0, 0}, 2, 4, 1, {}, base);
  if (kind == 9) tower = &world.Tower<vornhold::AroundShotEnemies1>({0, 0}, 2, 9, 1, {}, base);
  if (kind == 6) tower = &world.Tower<vornhold::AroundNSlowEnemies>({0, 0}, 2, 6, 1, {}, base);
  // Callers use towerData right after this, so the tower has to have started by then.
  world.Tick();
  return *tower;
}

TEST_P(PulseDamage, EachLevelScalesTheBaseDamageAndTheShopFactor) {
  const PulseCase c = GetParam();
  TowerTestWorld world;
  // Stored before the tower is built, under a key made from its kind, such as Machine4Damage.
  world.store.SetFloat("Machine" + std::to_string(c.kind) + "Damage", c.factor);
  PulseTower& tower = BuildPulse(world, c.kind);
  for (int i = 0; i < c.levelIndex; ++i) tower.towerData->increaseLevel();
  // Two enemies on opposite sides, so a tower that hit just one target would fail. 1000 health
  // keeps both alive through the pulse.
  GameObject& a = world.Enemy({1, 0}, 1000);
  GameObject& b = world.Enemy({-1, 0}, 1000);
  world.Run(1.01);  // one pulse: the first comes one interval after building
  EXPECT_FLOAT_EQ(tower.damageAttack, c.expected);
  EXPECT_FLOAT_EQ(world.Health(a).currentHealth, 1000 - c.expected);
  EXPECT_FLOAT_EQ(world.Health(b).currentHealth, 1000 - c.expected) << "every enemy in range";
  EXPECT_FLOAT_EQ(world.Move(a).timeUnhideHealth > 1.0f, true) << "the aura's bar time is 1.11 s";
}

// Two Tesla rows separate the two influences: at level index 0 the factor alone gives 10 x 1.5 =
// 15, and at index 1 with factor 1 the level alone gives 14. The first Voltage row combines both.
INSTANTIATE_TEST_SUITE_P(Kinds, PulseDamage,
                         ::testing::Values(PulseCase{"VoltageLevel2", 4, 1, 1.25f, 17.5f},
                                           PulseCase{"VoltageLevel3", 4, 2, 1, 18},
                                           PulseCase{"TeslaLevel1", 9, 0, 1.5f, 15},
                                           PulseCase{"TeslaLevel2", 9, 1, 1, 14},
                                           PulseCase{"ToxicLevel2", 6, 1, 1, 13.5f},
                                           PulseCase{"ToxicLevel3", 6, 2, 1, 17}),
                         [](const ::testing::TestParamInfo<PulseCase>& p) {
                           // GoogleTest makes this the suffix of the test's name, so a row's name
                           // must be unique and hold just letters, digits and underscores.
                           return std::string(p.param.name);
                         });

TEST(PulseTower, AnAuraKillDoesNotCountTowardsTheLevelsKills) {
  TowerTestWorld world;
  BuildPulse(world, 4);
  // 5 health is less than the pulse's 10 damage, so the single pulse within 1.05 s kills.
  world.Enemy({1, 0}, 5);
  world.Run(1.05);
  EXPECT_EQ(world.gm->KillInLevel(), 0);
  EXPECT_EQ(world.gm->MONEY(), 1000 + 5) << "but pays like any kill";
}

TEST(PulseTower, DuringGameOverPulsesOnlyResetTheTimer) {
  TowerTestWorld world;
  PulseTower& tower = BuildPulse(world, 9);
  GameObject& enemy = world.Enemy({1, 0}, 1000);
  world.gm->gameOver = true;
  world.Run(1.05);
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000);
  // The timer moved on at the skipped pulse, about one second in, so pulses do not pile up while
  // the game is over.
  EXPECT_GT(tower.lastShotTime, 1.0f);
}

// waves is 2 or 0: with the same conditions at both pulses, either both show a wave or neither
// does.
struct WaveCase {
  const char* name;
  int kind;
  bool enemyInside;
  bool gameOver;
  int waves;  // in two pulses
};

class PulseWave : public ::testing::TestWithParam<WaveCase> {};

// A pulse shows its wave only when it reached an enemy, so no damage and no
// slow goes by unseen and an empty range stays quiet; each pulse starts the
// wave afresh.
TEST_P(PulseWave, IsShownForEveryPulseThatReachesAnEnemy) {
  const WaveCase c = GetParam();
  TowerTestWorld world;
  engine::Ref<engine::ParticleSystem> wave;
  // Gives the tower two particle systems, created in this order so that ParticleEF takes the first
  // and the wave stays separate. The wave neither loops nor plays on awake, so whenever it plays,
  // a pulse has started it.
  const auto withWave = [&wave](PulseTower& p) {
    p.damage = 10;
    // As in the tower templates: the range's own effect comes first.
    p.gameObject().CreateChild("Effect").AddComponent<engine::ParticleSystem>().playOnAwake = false;
    auto& system = p.gameObject().CreateChild("PulseFx").AddComponent<engine::ParticleSystem>();
    system.loop = false;
    system.playOnAwake = false;
    // Shorter than the one second between pulses: the first wave is over before the second pulse,
    // so a wave playing at the end belongs to the second.
    system.duration = 0.5f;
    p.pulseEffect = &system;
    wave = &system;
  };
  // A kind without a branch below leaves this null, which the assertion after the branches
  // catches.
  PulseTower* tower = nullptr;
  if (c.kind == 2) tower = &world.Tower<vornhold::SlowEnemies>({0, 0}, 2, 2, 1, {}, withWave);
  if (c.kind == 4) tower = &world.Tower<vornhold::AroundShotEnemies>({0, 0}, 2, 4, 1, {}, withWave);
  if (c.kind == 6)
    tower = &world.Tower<vornhold::AroundNSlowEnemies>({0, 0}, 2, 6, 1, {}, withWave);
  if (c.kind == 9)
    tower = &world.Tower<vornhold::AroundShotEnemies1>({0, 0}, 2, 9, 1, {}, withWave);
  ASSERT_NE(tower, nullptr);
  world.Tick();
  EXPECT_NE(tower->ParticleEF.get(), wave.get()) << "the wave is not the range's own effect";
  // A million health outlasts two pulses, so the range cannot empty between them.
  if (c.enemyInside) world.Enemy({1, 0}, 1e6f);
  world.gm->gameOver = c.gameOver;
  world.Run(0.9);
  EXPECT_FALSE(wave->isPlaying()) << "nothing before the first pulse";
  // The two runs add up to 2.05 s, which takes in the pulses at about 1 s and 2 s but not a third.
  world.Run(1.15);
  EXPECT_EQ(tower->pulsesShown, c.waves);
  // The tower's own count and the particle system's count must agree, so a pulse counted as shown
  // has also restarted the wave.
  EXPECT_EQ(wave->playCount, c.waves);
  EXPECT_EQ(wave->isPlaying(), c.waves > 0) << "the second pulse's wave is still running";
}

// Ice goes on pulsing after the game is over and still shows its wave, while Toxic and Tesla stop
// and show none.
INSTANTIATE_TEST_SUITE_P(Kinds, PulseWave,
                         ::testing::Values(WaveCase{"IceSlowing", 2, true, false, 2},
                                           WaveCase{"IceAfterTheEnd", 2, true, true, 2},
                                           WaveCase{"IceEmpty", 2, false, false, 0},
                                           WaveCase{"VoltageHitting", 4, true, false, 2},
                                           WaveCase{"VoltageEmpty", 4, false, false, 0},
                                           WaveCase{"ToxicHitting", 6, true, false, 2},
                                           WaveCase{"ToxicAfterTheEnd", 6, true, true, 0},
                                           WaveCase{"TeslaHitting", 9, true, false, 2},
                                           WaveCase{"TeslaAfterTheEnd", 9, true, true, 0}),
                         [](const ::testing::TestParamInfo<WaveCase>& p) {
                           return std::string(p.param.name);
                         });

class Ice : public ::testing::Test {
 protected:
  Ice() {
    world.store.SetFloat("Machine2Damage", 1.25f);
    tower = &world.Tower<vornhold::SlowEnemies>({0, 0}, 2, 2, 0.2f);
    world.Tick();
    // The slow is written before the first pulse is due, and level 0 is then made current again
    // with the new value.
    for (auto& level : tower->towerData->levels) level.SlowSpeed = 0.4f;
    tower->towerData->SetCurrentLevel(tower->towerData->levels[0]);
  }
  TowerTestWorld world;
  vornhold::SlowEnemies* tower = nullptr;
};

// The shop's factor scales the slow inside; out of the range the enemy walks
// at its own speed again, to the bit, whatever the factor.
struct IceCase {
  // Inside the range the speed should be speed - slow x factor; for OneStar that is 2 - 0.4 x 1.25
  // = 1.5.
  const char* name;
  float speed, slow, factor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of IceCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const IceCase& c, std::ostream* os) {
  *os << c.name;
}

class IceSlow : public ::testing::TestWithParam<IceCase> {};

TEST_P(IceSlow, InsideByTheScaledSlowOutsideAtItsOwnSpeed) {
  const IceCase c = GetParam();
  TowerTestWorld world;
  world.store.SetFloat("Machine2Damage", c.factor);
  auto& tower = world.Tower<vornhold::SlowEnemies>({0, 0}, 2, 2, 0.2f);
  world.Tick();
  for (auto& level : tower.towerData->levels) level.SlowSpeed = c.slow;
  tower.towerData->SetCurrentLevel(tower.towerData->levels[0]);
  GameObject& enemy = world.Enemy({1, 0});
  // Both fields are set: speed is what the slow changes, and speedDefault is the enemy's own speed
  // to go back to.
  world.Move(enemy).speed = world.Move(enemy).speedDefault = c.speed;
  world.Run(0.3);
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, c.speed - c.slow * c.factor);
  enemy.transform().localPosition = {5, 0, 0};
  world.Tick(2);
  // Exact on purpose. Taking the slow off and adding it back can round to a neighbouring float,
  // and EXPECT_FLOAT_EQ would let that through.
  EXPECT_EQ(world.Move(enemy).speed, c.speed);
}

// With the factor applied the slows are 0.2, 0.5, 0.25, 0.56 and 0.322, so ThirdLevelFiveStars
// walks at 2.2 - 0.56 = 1.64 inside.
INSTANTIATE_TEST_SUITE_P(ShopFactors, IceSlow,
                         ::testing::Values(IceCase{"Unscaled", 2.2f, 0.2f, 1},
                                           IceCase{"OneStar", 2, 0.4f, 1.25f},
                                           IceCase{"ScoutOneStar", 2.2f, 0.2f, 1.25f},
                                           IceCase{"ThirdLevelFiveStars", 2.2f, 0.35f, 1.6f},
                                           IceCase{"OddNumbers", 1.7f, 0.28f, 1.15f}),
                         [](const ::testing::TestParamInfo<IceCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(Ice, KeepsSlowingAfterTheGameIsOver) {
  GameObject& enemy = world.Enemy({1, 0});
  world.Move(enemy).speed = world.Move(enemy).speedDefault = 2;
  world.gm->gameOver = true;
  world.Run(0.3);
  // 2 - 0.4 x 1.25 = 1.5, the same slow as during play.
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, 1.5f);
}

// Two Ice towers overlapping; the enemy leaves both, or stands in one when
// it is sold. At the shop's factor 1 (every player's until the shop sells
// upgrades) leaving gives back exactly what the pulse took.
class IcePair : public ::testing::Test {
 protected:
  // The towers stand at x = 0 and x = 1 with range 2, so the enemy at x = 0.5 is well inside both.
  IcePair() {
    world.store.SetFloat("Machine2Damage", 1);
    for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{1, 0}}) {
      auto& t = world.Tower<vornhold::SlowEnemies>(at, 2, 2, 0.2f);
      towers.push_back(&t);
    }
    world.Tick();
    for (auto* t : towers) {
      for (auto& level : t->towerData->levels) level.SlowSpeed = 0.2f;
      t->towerData->SetCurrentLevel(t->towerData->levels[0]);
    }
    world.Move(enemy).speed = world.Move(enemy).speedDefault = 2.2f;
  }
  TowerTestWorld world;
  std::vector<vornhold::SlowEnemies*> towers;
  // Declared after world because it is made from it. Members are initialised before the
  // constructor body, so the body can already set this enemy's speed.
  GameObject& enemy = world.Enemy({0.5f, 0});
};

TEST_F(IcePair, LeavingBothGivesTheEnemyItsOwnSpeedAndNoMore) {
  world.Run(0.3);
  // 2.2 - 0.2: two towers pulse on the enemy, yet the slow is taken once and does not add up.
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, 2.0f);
  enemy.transform().localPosition = {9, 0, 0};
  world.Tick(2);
  // If each tower handed back its own 0.2, the enemy would end at 2.4 here.
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, 2.2f);
}

TEST_F(IcePair, SellingTheTowersItStandsInLetsTheEnemyGo) {
  world.Run(0.3);
  ASSERT_FLOAT_EQ(world.Move(enemy).speed, 2.0f);
  world.engine.pool().Recycle(towers[0]->gameObject());
  world.Tick();
  // Longer than one 0.2 s interval, so the remaining tower pulses at least once more before the
  // check.
  world.Run(0.3);
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, 2.0f) << "the other tower still holds it";
  // The enemy has not moved, so what frees it is the tower going away and not a step out of range.
  world.engine.pool().Recycle(towers[1]->gameObject());
  world.Tick(2);
  EXPECT_FLOAT_EQ(world.Move(enemy).speed, 2.2f);
}

// On the field, as a player builds them: two Ice towers on level 2's spots
// 3 and 2 overlap where both paths leave them. The first scout (2.2 units a
// second) is watched from before it enters until long after it has left.
TEST(IceOnTheField, AScoutLeavingTwoIceTowersNeverWalksFasterThanItsOwnSpeed) {
  // The script first buys and picks tower 2, then ends level 1 quickly by emptying waves[5] and
  // jumping to it. That opens the way to level 2, where palette entry 1, the Ice tower, is dragged
  // onto both spots.
  std::string script = "wait 1\n" + testing_support::TitleToLoadout(1) + R"(
click PickGun.btn_Buy[0]
click PickGun.gun_Main[1]
)" + testing_support::kPlayLevel +
                       R"(
set SpawnEnemy.waves[5].maxEnemies[0] 0
set SpawnEnemy.waves[5].maxEnemies[1] 0
set SpawnEnemy.waves[5].maxEnemies[2] 0
set GameManagerBehavior.Wave 5
frames 2
wait 1.6
click Victory.btn_Finish
wait 3.1
)" + testing_support::TitleToLoadout(2) +
                       testing_support::kPlayLevel + R"(
drag Control_PlayGame.Gun_play[1] Control.towerUI[3]
drag Control_PlayGame.Gun_play[1] Control.towerUI[2]
expect field GameManagerBehavior.MONEY == 150
wait 9
expect field MoveEnemy.speedDefault == 2.2
)";
  // Reads the speed every second frame, 600 frames in all. It sets just an upper bound, since
  // being slower than 2.2 is the towers' normal work.
  for (int sample = 0; sample < 300; ++sample)
    script += "frames 2\nexpect field MoveEnemy.speed <= 2.2\n";
  const auto outcome = testing_support::RunGameScript(script);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

// One Toxic tower with a pulse every 0.5 s, 10 damage and a slow of 0.5, so a walker at speed 2
// drops to 1.5 until the restore 0.3 s later.
class Toxic : public ::testing::Test {
 protected:
  Toxic() {
    tower = &world.Tower<vornhold::AroundNSlowEnemies>({0, 0}, 2, 6, 0.5f, {},
                                                       [](PulseTower& p) { p.damage = 10; });
    world.Tick();
    for (auto& level : tower->towerData->levels) level.SlowSpeed = 0.5f;
    tower->towerData->SetCurrentLevel(tower->towerData->levels[0]);
  }
  // Health decides a walker's part: 5 dies at the first pulse, 1000 outlasts the test.
  GameObject& Walker(engine::Vec2 at, float health, float speed = 2) {
    GameObject& e = world.Enemy(at, health);
    world.Move(e).speed = world.Move(e).speedDefault = speed;
    return e;
  }
  TowerTestWorld world;
  vornhold::AroundNSlowEnemies* tower = nullptr;
};

TEST_F(Toxic, SlowsForThreeTenthsNeverSpeedingUpASlowerEnemy) {
  GameObject& normal = Walker({1, 0}, 1000);
  GameObject& slower = Walker({-1, 0}, 1000);
  world.Move(slower).speed = 1;  // already slower than 2 - 0.5
  world.Run(0.51);
  EXPECT_FLOAT_EQ(world.Move(normal).speed, 1.5f);
  EXPECT_FLOAT_EQ(world.Move(slower).speed, 1.0f);
  // Ends at about 0.83 s, after the restore due near 0.8 s and before the next pulse at 1.0 s
  // would slow both again.
  world.Run(0.32);
  EXPECT_FLOAT_EQ(world.Move(normal).speed, 2);
  EXPECT_FLOAT_EQ(world.Move(slower).speed, 2) << "the restore goes to the unslowed speed";
}

TEST_F(Toxic, AfterAKillNoOneIsSlowedUntilAnotherEnemyEnters) {
  Walker({1, 0}, 5);  // dies at the first pulse
  GameObject& tough = Walker({-1, 0}, 1000);
  world.Run(0.51);
  // The kill happens in the same pulse that would have slowed the other walker, and it holds that
  // slow back.
  EXPECT_EQ(tower->checkEnemyDie, 1);
  EXPECT_FLOAT_EQ(world.Move(tough).speed, 2);
  world.Run(0.5);
  EXPECT_FLOAT_EQ(world.Move(tough).speed, 2) << "nor at the next pulse";
  GameObject& newcomer = Walker({0, 1}, 1000);
  // The lowest speed seen is kept, so the test need not know in which frame the pulse falls or
  // when the slow is lifted.
  float slowest = 2, newcomerSlowest = 2;
  for (int i = 0; i < 40; ++i) {  // a pulse, then the restore 0.3 s later
    world.Tick();
    slowest = std::min(slowest, world.Move(tough).speed);
    newcomerSlowest = std::min(newcomerSlowest, world.Move(newcomer).speed);
  }
  EXPECT_EQ(tower->checkEnemyDie, 0);
  EXPECT_FLOAT_EQ(slowest, 1.5f);
  EXPECT_FLOAT_EQ(newcomerSlowest, 1.5f);
}

// A leave used to hold every later restore back until another enemy came,
// and a restore due after the last enemy had gone was dropped: the enemies
// slowed meanwhile kept the slow for the rest of the level.
TEST_F(Toxic, AfterALeaveEverySlowEndsInsideAndOutside) {
  GameObject& stays = Walker({1, 0}, 1000);
  GameObject& leaves = Walker({-1, 0}, 1000);
  world.Run(0.51);  // the first pulse slows both
  ASSERT_FLOAT_EQ(world.Move(leaves).speed, 1.5f);
  leaves.transform().localPosition = {-9, 0, 0};
  // Ends at about 0.86 s. The restore due near 0.8 s must still reach an enemy that is already out
  // of range.
  world.Run(0.35);
  EXPECT_EQ(tower->checkEnemyRemove, 1);
  EXPECT_EQ(world.Move(leaves).speed, 2) << "the one that left";
  world.Run(0.2);  // the pulse after the leave slows the one still inside
  ASSERT_FLOAT_EQ(world.Move(stays).speed, 1.5f);
  stays.transform().localPosition = {9, 0, 0};  // and the range empties
  // The second pulse came at about 1.0 s, so its restore falls near 1.3 s, when nobody is left in
  // range.
  world.Run(0.35);
  EXPECT_EQ(world.Move(stays).speed, 2) << "the last one out";
  // Several intervals more, to show that no late restore or pulse changes either speed again.
  world.Run(2);
  EXPECT_EQ(world.Move(stays).speed, 2);
  EXPECT_EQ(world.Move(leaves).speed, 2);
}

TEST_F(Toxic, ATowerSoldWhileItsRestoreWaitsGivesTheSpeedBackAtOnce) {
  GameObject& walker = Walker({1, 0}, 1000);
  // Stops between the pulse at 0.5 s and its restore near 0.8 s, so the sale happens with the
  // restore still waiting.
  world.Run(0.55);
  ASSERT_FLOAT_EQ(world.Move(walker).speed, 1.5f);
  world.engine.pool().Recycle(tower->gameObject());
  world.Tick();
  EXPECT_FLOAT_EQ(world.Move(walker).speed, 2);
  // Runs past the moment the old restore was due; it must not change the speed a second time.
  world.Run(0.5);
  EXPECT_FLOAT_EQ(world.Move(walker).speed, 2);
}

TEST(ElecGunShot, FiresAtTheEnemyClosestToTheEndOfItsPathChosenEveryFrame) {
  TowerTestWorld world;
  const auto& bolt = world.engine.templates().Add("BulletElectric_level1", [](GameObject& root) {
    root.AddRectTransform().sizeDelta = {1, 0.3f};
    root.AddComponent<vornhold::BulletElectric>().damage = 1;
  });
  auto& tower = world.Tower<vornhold::ElecGunShot>({0, 0}, 3, 0, 0.05f, {&bolt, &bolt, &bolt});
  // Both enemies are 1 unit from the tower, so distance to it cannot decide. Left to walk are 8
  // units for far (1 to 9) and 1 for near (-1 to -2).
  GameObject& far = world.Enemy({1, 0}, 1000);
  GameObject& near = world.Enemy({-1, 0}, 1000);
  world.Walk(far, {9, 0}, 0);
  world.Walk(near, {-2, 0}, 0);
  // Gives the target of a bolt in flight, or null when there is none, which is why the loops below
  // keep ticking until they see one.
  const auto target = [&world]() -> GameObject* {
    GameObject* shot = world.engine.Find("BulletElectric_level1(Clone)");
    return shot ? shot->GetComponent<vornhold::BulletElectric>()->target.get() : nullptr;
  };
  GameObject* seen = nullptr;
  for (int i = 0; i < 10 && !seen; ++i) {
    world.Tick();
    seen = target();
  }
  EXPECT_EQ(seen, &near);
  // The other enemy's path now ends closer: the next bolt goes to it.
  world.Move(far).waypoints[1]->transform().localPosition = {1.5f, 0, 0};
  seen = nullptr;
  // Far now has 0.5 left against near's 1. An earlier bolt may still be flying at near, so the
  // loop waits for one aimed at far.
  for (int i = 0; i < 10 && seen != &far; ++i) {
    world.Tick();
    seen = target();
  }
  EXPECT_EQ(seen, &far);
  EXPECT_FLOAT_EQ(tower.getFireRate, 0.05f) << "no shop factor";
}

}  // namespace
