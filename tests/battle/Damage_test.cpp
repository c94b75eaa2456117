/*
 * Checks what a single Hit does to an enemy's health, bar, pay, kill counters, splitting and
 * removal. Enemies are spawned from the named kinds onto one shared path, and each weapon is stood
 * for by a DealerOptions constant. Hit settles pay and counts at once but only marks the enemy for
 * destruction. The tests therefore look at the state right after the hit, then run one frame to
 * see the enemy go, its notice sent and its split-off enemies appear.
 */
#include "battle/Damage.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleWorld.h"

namespace {

using battle_test::BattleWorld;
using battle_test::Ref;
using engine::GameObject;
using vornhold::DealerOptions;
using vornhold::HealthBar;
using vornhold::MoveEnemy;

class Strike : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.Frames(1);
    // A fixed purse, so the sums expected below do not depend on the level's starting money.
    world.gm->MONEY(100);
    // Made before 9Enemy, whose recipe copies this pointer when it is registered.
    blob = world.EnemyTemplate("9sEnemy", 40, 1, 2, 3);
    for (const char* name : {"1Enemy", "7Enemy", "8Enemy"})
      kinds[name] = world.EnemyTemplate(name, 100, 1, 10, 25);
    kinds["9Enemy"] = world.EnemyTemplate("9Enemy", 100, 1, 10, 25, blob);
    path = world.MakePath({{0, 0}, {4, 0}, {4, 4}});
  }
  // The kind must be one registered in SetUp: any other name would add a null template to the map,
  // and SpawnEnemy dereferences it.
  GameObject& Enemy(const std::string& kind) { return world.SpawnEnemy(kinds[kind], path); }
  static HealthBar& Bar(GameObject& e) {
    return *e.FindChild("HealthBar")->GetComponent<HealthBar>();
  }
  int Count(const char* key) { return world.store.GetInt(key); }
  // An enemy killed in this frame is still counted here until the frame has ended.
  int EnemiesOnField() {
    return static_cast<int>(world.engine.FindGameObjectsWithTag("Enemy").size());
  }

  BattleWorld world;
  engine::TemplateRef blob = nullptr;
  std::map<std::string, engine::TemplateRef> kinds;
  vornhold::Path path;
};

TEST_F(Strike, DamageLowersHealthAndShowsTheBar) {
  GameObject& e = Enemy("1Enemy");
  vornhold::Hit(e, 30, vornhold::kHomingBullet);
  EXPECT_EQ(Bar(e).currentHealth, 70);
  EXPECT_EQ(e.GetComponent<MoveEnemy>()->timeUnhideHealth, 0.8f);
  vornhold::Hit(e, 2.5f, vornhold::kAura);
  EXPECT_EQ(Bar(e).currentHealth, 67.5f);
  // The later hit sets its own time rather than adding to the first: 1.11, not 0.8 + 1.11.
  EXPECT_EQ(e.GetComponent<MoveEnemy>()->timeUnhideHealth, 1.11f);
  EXPECT_FALSE(e.pendingDestroy());
}

// Negative damage does not heal, and the check for death runs even when the damage is zero: a bar
// already at -1 dies from a hit of 0.
TEST_F(Strike, NothingOrLessStillShowsTheBarAndKillsWhatIsAlreadyDown) {
  GameObject& e = Enemy("1Enemy");
  vornhold::Hit(e, -20, vornhold::kHomingBullet);
  vornhold::Hit(e, 0, vornhold::kHomingBullet);
  EXPECT_EQ(Bar(e).currentHealth, 100);
  EXPECT_EQ(e.GetComponent<MoveEnemy>()->timeUnhideHealth, 0.8f);
  EXPECT_FALSE(e.pendingDestroy());
  Bar(e).currentHealth = -1;
  vornhold::Hit(e, 0, vornhold::kHomingBullet);
  EXPECT_TRUE(e.pendingDestroy());
}

TEST_F(Strike, HealthReachingExactlyZeroKills) {
  GameObject& e = Enemy("1Enemy");
  vornhold::Hit(e, 100, vornhold::kElectricBolt);
  EXPECT_TRUE(e.pendingDestroy());
  EXPECT_EQ(e.GetComponent<MoveEnemy>()->timeUnhideHealth, 0) << "the bolt shows no bar";
}

// The kill pays and counts in the frame of the kill; the enemy goes at the
// end of that frame, which is when its destruction notice is heard.
TEST_F(Strike, KillPaysNowAndTheEnemyGoesAtTheEndOfTheFrame) {
  GameObject& e = Enemy("8Enemy");
  world.Frames(2);
  // The Ref turns false once the enemy is gone, which can be asked after the frame; the plain
  // reference `e` must not be used by then.
  Ref<GameObject> handle = e.ref();
  // The -1 values mean that no notice has been heard yet.
  struct Seen {
    int32_t money = -1, score = -1, kills = -1, all = -1, golem = -1;
  } atNotice;
  const engine::ObjectId listener = world.gm.id();
  e.GetComponent<vornhold::EnemyDestructionDelegate>()->enemyDelegate.Add(
      listener, [&](GameObject&) {
        atNotice = {world.gm->MONEY(), world.gm->Score(), world.gm->KillInLevel(),
                    Count("CountAllEnemiesIsKilled"), Count("KillGolem")};
      });
  const int deathSounds = world.sound->enemySource->playCount;
  world.extra = nullptr;

  vornhold::Hit(e, 500, vornhold::kHomingBullet);
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_EQ(world.engine.FindWithTag("Enemy"), &e) << "and still answers lookups";
  EXPECT_EQ(world.sound->enemySource->playCount, deathSounds + 1);
  EXPECT_EQ(world.gm->MONEY(), 110);
  EXPECT_EQ(world.moneyLabel->text, "$ 110");
  EXPECT_EQ(world.gm->Score(), 25);
  EXPECT_EQ(world.gm->KillInLevel(), 1);
  EXPECT_EQ(Count("CountAllEnemiesIsKilled"), 1);
  EXPECT_EQ(Count("KillGolem"), 1);
  EXPECT_EQ(atNotice.money, -1) << "no notice before the frame ends";

  world.Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(atNotice.money, 110);
  EXPECT_EQ(atNotice.kills, 1);
  EXPECT_EQ(atNotice.golem, 1);
  EXPECT_NE(world.engine.Find("EnemyDestroy(Clone)"), nullptr);
}

// One row of the table below: whether a kill by this dealer raises the per-kind counters, lets a
// splitter split, and adds to the level's own kill count.
struct DealerCase {
  const char* name;
  const DealerOptions* options;
  bool countsKinds, splits, countsLevelKills;
};

TEST_F(Strike, EachDealerCountsWhatItCounts) {
  const DealerCase cases[] = {
      {"homing bullet", &vornhold::kHomingBullet, true, true, true},
      {"area bullet", &vornhold::kAreaBullet, true, true, true},
      {"electric bolt", &vornhold::kElectricBolt, false, false, true},
      {"arcing shell", &vornhold::kArcingShell, true, true, true},
      {"aura", &vornhold::kAura, true, true, false},
      {"bomb", &vornhold::kBomb, true, false, true},
  };
  for (const DealerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every dealer starts from zero, so the three kills below must give 3 × 10 = 30 money.
    // DeleteAll also drops the Sound, Music and Grade keys set by BattleWorld.
    world.store.DeleteAll();
    world.gm->KillInLevel(0);
    world.gm->MONEY(0);
    for (const char* kind : {"7Enemy", "8Enemy", "9Enemy"})
      vornhold::Hit(Enemy(kind), 100, *c.options);
    world.Frames(1);
    EXPECT_EQ(Count("KillMystic"), c.countsKinds ? 1 : 0);
    EXPECT_EQ(Count("KillGolem"), c.countsKinds ? 1 : 0);
    EXPECT_EQ(Count("CountAllEnemiesIsKilled"), 3);
    EXPECT_EQ(world.gm->MONEY(), 30) << "every dealer pays";
    EXPECT_EQ(world.gm->KillInLevel(), c.countsLevelKills ? 3 : 0);
    EXPECT_EQ(EnemiesOnField(), c.splits ? 2 : 0);
    // Clears the split-off enemies, and the frame after it really removes them, so the next
    // dealer's count of enemies starts from an empty field.
    for (GameObject* e : world.engine.FindGameObjectsWithTag("Enemy")) world.engine.Destroy(*e);
    world.Frames(1);
  }
}

// The damage passed is 0 against a health of a million, so the kill can come only from the
// dealer's options.
TEST_F(Strike, TheBombKillsWhateverTheHealth) {
  GameObject& e = Enemy("1Enemy");
  Bar(e).currentHealth = 1e6f;
  vornhold::Hit(e, 0, vornhold::kBomb);
  EXPECT_EQ(Bar(e).currentHealth, 0);
  EXPECT_TRUE(e.pendingDestroy());
}

TEST_F(Strike, KilledSplitterReleasesTwoThatWalkOnFromWhereItDied) {
  GameObject& e = Enemy("9Enemy");
  // The path turns north at (4, 0). The assertion below makes sure that the enemy has passed that
  // corner, since the children must inherit waypoint 1 and not the starting value.
  world.Frames(260);  // past the first waypoint, walking north
  MoveEnemy& parent = *e.GetComponent<MoveEnemy>();
  ASSERT_EQ(parent.currentWaypoint, 1);
  // With everyone held still, the children's position can be compared exactly with the spot where
  // the parent died.
  world.gm->gameOver = true;  // holds everyone still for a frame
  const engine::Vec3 at = e.transform().position();
  vornhold::Hit(e, 1000, vornhold::kHomingBullet);
  EXPECT_EQ(EnemiesOnField(), 1) << "the split happens when the frame ends";
  world.Frames(1);
  const auto children = world.engine.FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(children.size(), 2u);
  for (GameObject* child : children) {
    EXPECT_EQ(child->name(), "9sEnemy(Clone)");
    EXPECT_EQ(child->transform().position(), at) << "both start on the same spot";
    const MoveEnemy& m = *child->GetComponent<MoveEnemy>();
    EXPECT_EQ(m.currentWaypoint, 1);
    EXPECT_EQ(m.beginMove, 1);
    // Direction 6 must match the active child object, which the next two lines check: Dir6 is on,
    // and Dir0, active in the template, is off.
    EXPECT_EQ(m.lastStype, 6) << "facing north at once";
    EXPECT_TRUE(child->children()[6]->activeSelf());
    EXPECT_FALSE(child->children()[0]->activeSelf());
    EXPECT_EQ(child->GetComponent<vornhold::OnDesTroyOtoBoom>(), nullptr);
  }
  world.gm->gameOver = false;
  world.Frames(2);
  EXPECT_GT(children[0]->transform().position().y, at.y) << "walking on towards the next waypoint";

  vornhold::Hit(*children[0], 1000, vornhold::kHomingBullet);
  world.Frames(1);
  EXPECT_EQ(EnemiesOnField(), 1) << "a split-off enemy does not split again";
}

// The rock has the tag and the movement but no HealthBar child, so Hit must leave it alone and
// count nothing.
TEST_F(Strike, AnObjectWithoutABarCannotBeStruck) {
  GameObject& rock = world.engine.CreateObject("Rock");
  rock.SetTag("Enemy");
  rock.AddComponent<MoveEnemy>();
  vornhold::Hit(rock, 100, vornhold::kHomingBullet);
  EXPECT_FALSE(rock.pendingDestroy());
  EXPECT_EQ(Count("CountAllEnemiesIsKilled"), 0);
}

// Two weapons striking in the frame an enemy dies (a bullet and an aura
// pulse, an area blast and a bolt): the kill is settled once.
TEST_F(Strike, AnEnemyStruckAgainInItsLastFrameIsPaidAndCountedOnce) {
  const DealerOptions* second[] = {&vornhold::kHomingBullet, &vornhold::kAura,
                                   &vornhold::kElectricBolt, &vornhold::kBomb};
  int money = world.gm->MONEY();
  for (const DealerOptions* dealer : second) {
    GameObject& e = Enemy("8Enemy");
    const int killsBefore = Count("CountAllEnemiesIsKilled");
    const int levelKillsBefore = world.gm->KillInLevel();
    // This hit takes all 100 health and settles the kill; the second, in the same frame, must add
    // no pay and no count, even from the bomb, which kills at any health.
    vornhold::Hit(e, 100, vornhold::kAreaBullet);
    vornhold::Hit(e, 5, *dealer);
    money += 10;
    EXPECT_EQ(world.gm->MONEY(), money);
    EXPECT_EQ(Count("CountAllEnemiesIsKilled"), killsBefore + 1);
    EXPECT_EQ(world.gm->KillInLevel(), levelKillsBefore + 1);
    world.Frames(1);
  }
  // One for each of the four rounds, all credited by the area bullet's kill.
  EXPECT_EQ(Count("KillGolem"), 4);
  EXPECT_EQ(EnemiesOnField(), 0);
}

}  // namespace
