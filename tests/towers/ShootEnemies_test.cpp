/*
 * Checks a tower that turns a gun and fires at one target at a time: how it picks and keeps the
 * target, which direction sprite it shows, how it sweeps while idle and when it fires. The fixture
 * builds a tower with three sets of hidden sprites, one set per level, and the tests read its aim
 * from which sprite is active. Enemies are placed or moved by hand, and a tick or two lets the
 * tower react. An upgrade here is two calls in order: Rotation_gun(-1) to put the old gun away,
 * then increaseLevel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "projectiles/BulletBehavior.h"
#include "tests/towers/TowerTestWorld.h"
#include "towers/ShootEnemies.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using vornhold::ShootEnemies;

class Shooter : public ::testing::Test {
 protected:
  Shooter() {
    bullet = &world.engine.templates().Add("Bullet1_Level1", [](GameObject& root) {
      auto& b = root.AddComponent<vornhold::BulletBehavior>();
      // Fast and harmless: the shots arrive quickly but do no damage, so they cannot remove a
      // target a test relies on.
      b.speed = 60;
      b.damage = 0;
    });
  }
  ShootEnemies& Build(float fireRate = 1, float range = 3) {
    return world.Tower<ShootEnemies>(
        {0, 0}, range, 1, fireRate, {bullet, bullet, bullet}, [](ShootEnemies& tower) {
          for (auto* sprites : {&tower.stype1, &tower.stype2, &tower.stype3}) {
            for (int d = 0; d < ShootEnemies::kDirections; ++d) {
              GameObject& sprite = tower.gameObject().CreateChild("Gun");
              // Hidden from the start, so a sprite found active was switched on by the tower.
              sprite.SetActive(false);
              sprites->emplace_back(&sprite);
            }
          }
        });
  }
  // Index of the first active sprite, or -1 for none. It would miss a second one, so ShownCount
  // adds up the active sprites of the three sets.
  static int Shown(const std::vector<engine::Ref<GameObject>>& sprites) {
    for (size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  static int ShownCount(const ShootEnemies& tower) {
    int n = 0;
    for (auto* sprites : {&tower.stype1, &tower.stype2, &tower.stype3})
      for (auto& s : *sprites) n += s->activeSelf();
    return n;
  }

  towers_test::TowerTestWorld world;
  engine::TemplateRef bullet = nullptr;
};

TEST_F(Shooter, TakesTheFirstOfEqualDistancesAndKeepsItUntilItLeaves) {
  ShootEnemies& tower = Build();
  // Both enemies are 2 units away, so the order in which they came decides.
  GameObject& first = world.Enemy({2, 0});
  GameObject& second = world.Enemy({-2, 0});
  world.Tick(2);
  EXPECT_EQ(tower.target.get(), &first);
  GameObject& nearer = world.Enemy({0.5f, 0});
  world.Tick(2);
  EXPECT_EQ(tower.target.get(), &first) << "a nearer enemy does not take the target's place";
  first.transform().localPosition = {9, 0, 0};
  world.Tick(2);
  EXPECT_EQ(tower.target.get(), &nearer);
  // The two left are second, 2 units away, and nearer, 0.5 units away, which is why nearer took
  // over.
  EXPECT_EQ(tower.enemiesInRange.size(), 2u);
  (void)second;
}

TEST_F(Shooter, ADestroyedTargetIsReplacedByTheNearestOneLeft) {
  ShootEnemies& tower = Build();
  GameObject& first = world.Enemy({1, 0});
  world.Enemy({2.5f, 0});
  // Added last but closer than the one at 2.5, so taking the next in order of arrival would fail.
  GameObject& middle = world.Enemy({1.5f, 0});
  world.Tick(2);
  ASSERT_EQ(tower.target.get(), &first);
  world.engine.Destroy(first);
  world.Tick(2);
  EXPECT_EQ(tower.target.get(), &middle);
}

// sprite is the clockwise angle from west divided by 15 and rounded: north is 90 / 15 = 6, east
// 180 / 15 = 12, south 270 / 15 = 18.
struct AimCase {
  Vec2 target;
  int sprite;
};

class Aim : public Shooter, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aim, TurnsTheGunInFifteenDegreeStepsClockwiseFromWest) {
  const AimCase c = GetParam();
  // Rounding near west can reach a full turn: 352.6 / 15 is about 23.5 and becomes 24, which the
  // remainder folds back to sprite 0.
  EXPECT_EQ(ShootEnemies::DirectionIndex({0, 0, 0}, {c.target.x, c.target.y, 0}) % 24, c.sprite);
  ShootEnemies& tower = Build();
  world.Enemy(c.target);
  world.Tick(2);
  EXPECT_EQ(Shown(tower.stype1), c.sprite);
  EXPECT_EQ(ShownCount(tower), 1);
}

// Angles clockwise from west: from 352.5 degrees (7.5 south of west) on it is
// west again; 352.4 is still the last step, 23.
INSTANTIATE_TEST_SUITE_P(Directions, Aim,
                         ::testing::Values(AimCase{{-2, 0}, 0}, AimCase{{0, 2}, 6},
                                           AimCase{{2, 0}, 12}, AimCase{{0, -2}, 18},
                                           AimCase{{-1.98334f, -0.25759f}, 0},
                                           AimCase{{-1.98243f, -0.26451f}, 23},
                                           AimCase{{-1.93185f, 0.51764f}, 1}));

TEST_F(Shooter, AnUpgradeHidesTheOldGunAtOnceAndShowsTheNewOneWithTheNextAim) {
  ShootEnemies& tower = Build();
  world.Enemy({0, 2});
  world.Tick(2);
  ASSERT_EQ(Shown(tower.stype1), 6);
  // The old gun is put away before the level changes, and the new one appears at the next tick,
  // hence no gun in between.
  tower.Rotation_gun(-1);
  tower.towerData->increaseLevel();
  EXPECT_EQ(ShownCount(tower), 0);
  world.Tick();
  EXPECT_EQ(Shown(tower.stype2), 6);
  EXPECT_EQ(ShownCount(tower), 1);
}

// Where the gun of each sprite array points, or -1 when none is shown.
std::vector<int> Aims(const ShootEnemies& tower) {
  std::vector<int> out;
  for (auto* sprites : {&tower.stype1, &tower.stype2, &tower.stype3}) {
    int shown = -1;
    for (size_t i = 0; i < sprites->size(); ++i)
      if ((*sprites)[i]->activeSelf()) shown = static_cast<int>(i);
    out.push_back(shown);
  }
  return out;
}

// Steps from `from` to `to` the short way round, -12..11.
int Turn(int from, int to) {
  // The remainder of a negative number is negative in C++, so 24 is added before the shift by 12.
  // From 23 to 1: -22 + 36 = 14, minus 12 gives 2 steps forward instead of 22 back.
  return ((to - from) % 24 + 24 + 12) % 24 - 12;
}

TEST_F(Shooter, AnIdleGunIsShownAndSweepsAQuarterTurnUntilItsFirstTarget) {
  ShootEnemies& tower = Build();
  world.Tick();
  ASSERT_EQ(ShownCount(tower), 1) << "the gun is there before any enemy";
  EXPECT_TRUE(tower.gunShown());
  const int first = Shown(tower.stype1);
  std::set<int> seen;
  int widest = 0;
  // Four seconds of frames, longer than the 3.2 s of one sweep, so the gun passes through each of
  // its directions.
  for (int i = 0; i < 4 * 60; ++i) {
    world.Tick();
    ASSERT_EQ(ShownCount(tower), 1);
    const int now = Shown(tower.stype1);
    seen.insert(now);
    widest = std::max(widest, std::abs(Turn(first, now)));
  }
  // A quarter turn is 90 / 15 = 6 steps, which makes 7 directions counting both ends.
  EXPECT_EQ(seen.size(), 7u) << "a quarter turn in 15 degree steps";
  EXPECT_LE(widest, 6);
  EXPECT_EQ(tower.target.get(), nullptr);

  // Once it has aimed, it holds that aim when the range empties.
  GameObject& enemy = world.Enemy({0, 2});
  world.Tick(2);
  ASSERT_EQ(Shown(tower.stype1), 6);
  enemy.transform().localPosition = {9, 9, 0};
  world.Tick(2);
  ASSERT_EQ(tower.target.get(), nullptr);
  // Long enough for an idle sweep to have moved the gun, so standing still shows that the aim is
  // held.
  world.Run(2);
  EXPECT_EQ(Aims(tower), (std::vector<int>{6, -1, -1}));

  // Taken down and put up again, as the pool hands out a copy, it is a new
  // tower: it sweeps again.
  tower.gameObject().SetActive(false);
  tower.gameObject().SetActive(true);
  seen.clear();
  for (int i = 0; i < 4 * 60; ++i) {
    world.Tick();
    seen.insert(Shown(tower.stype1));
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST_F(Shooter, AnUpgradeWithNothingInRangeShowsTheNewGunWhereTheOldOneLooked) {
  ShootEnemies& tower = Build();
  GameObject& enemy = world.Enemy({2, 0});
  world.Tick(2);
  ASSERT_EQ(Shown(tower.stype1), 12);
  enemy.transform().localPosition = {9, 9, 0};
  world.Tick(2);
  // Both upgrades happen with an empty range, so direction 12 has to be remembered by the tower
  // while no sprite shows it.
  for (int level = 1; level <= 2; ++level) {
    tower.Rotation_gun(-1);
    tower.towerData->increaseLevel();
    EXPECT_FALSE(tower.gunShown());
    world.Tick();
    std::vector<int> expected{-1, -1, -1};
    expected[static_cast<size_t>(level)] = 12;
    EXPECT_EQ(Aims(tower), expected) << "level index " << level;
  }
}

// Neighbouring towers do not sweep in step: the rest direction and the phase
// come from the place, and the spots of a level are a tenth of a unit apart
// at the least.
TEST(IdleSweep, TowersOnDifferentSpotsLookDifferentWays) {
  const engine::Vec2 spots[] = {{-7.0f, 0.1f}, {-3.7f, 0.0f}, {-3.4f, 2.8f}, {-2.6f, -3.3f},
                                {1.5f, 0.3f},  {1.5f, -1.3f}, {5.2f, 0.3f},  {5.3f, -3.1f},
                                {-7.4f, 2.9f}, {-2.0f, 0.4f}};
  std::set<std::vector<int>> paths;
  std::set<int> rests;
  for (engine::Vec2 spot : spots) {
    std::vector<int> path;
    // Samples the middle of each step, away from the boundaries where rounding could tip the
    // result into the neighbouring step.
    for (int step = 0; step < 16; ++step)
      path.push_back(
          ShootEnemies::IdleDirection(spot, (step + 0.5) * ShootEnemies::kIdleStepSeconds));
    paths.insert(path);
    rests.insert(ShootEnemies::IdleDirection(spot, 0));
    EXPECT_EQ(ShootEnemies::IdleDirection(spot, 3.2 + 0.1), path[0]) << "one sweep takes 3.2 s";
  }
  // Whole paths must differ for each pair of spots, while rest directions may repeat, so five
  // different ones among the ten are enough.
  EXPECT_EQ(paths.size(), std::size(spots));
  EXPECT_GE(rests.size(), 5u);
}

// The interval is the first level's fire rate times the rate factor, read
// once when the tower is created: neither a later change of the factor nor
// an upgrade moves it.
TEST_F(Shooter, FiresOneIntervalAfterBuildingAtTheRateReadOnce) {
  world.store.SetFloat("Machine1Rate", 0.5f);
  world.Enemy({1, 0}, 1e6f);
  ShootEnemies& tower = Build(1);
  world.Tick();
  // The first shot is timed from here, as building sets the timer without firing.
  const float built = tower.lastShotTime;
  EXPECT_FLOAT_EQ(tower.getFireRate, 0.5f);
  // Had either change counted, the interval would no longer be 1 x 0.5 = 0.5 s and the checks
  // below would fail.
  world.store.SetFloat("Machine1Rate", 2.0f);
  tower.towerData->increaseLevel();
  std::vector<double> shots;
  // 75 frames are 1.25 s, room for the shots due at about 0.5 s and 1.0 s.
  for (int i = 0; i < 75; ++i) {
    world.Tick();
    // A bullet can be in flight for several frames. One found within 0.1 s of the last entry
    // counts as the same shot.
    if (world.engine.Find("Bullet1_Level1(Clone)") &&
        (shots.empty() || world.now() - shots.back() > 0.1))
      shots.push_back(world.now());
  }
  ASSERT_GE(shots.size(), 2u);
  // The first frame more than 0.5 s after the last shot (or the building).
  EXPECT_GT(shots[0] - built, 0.5);
  // Allows two and a half frames of lateness, because a shot can fall only on a frame.
  EXPECT_LT(shots[0] - built, 0.5 + 2.5 / 60);
  EXPECT_NEAR(shots[1] - shots[0], 0.5, 1.5 / 60);
}

TEST_F(Shooter, KeepsAimingButStopsFiringOnceTheGameIsOver) {
  ShootEnemies& tower = Build(0.1f);
  world.Enemy({0, -2}, 1e6f);
  world.gm->gameOver = true;
  // Five intervals of 0.1 s pass, so a tower still firing would have left a bullet by now.
  world.Run(0.5);
  EXPECT_EQ(world.engine.Find("Bullet1_Level1(Clone)"), nullptr);
  EXPECT_EQ(Shown(tower.stype1), 18);
  EXPECT_GT(tower.lastShotTime, 0.3f) << "the timer still runs";
}

}  // namespace
