/*
 * Checks homing bullets: the damage they deal, where they strike, how long they may fly and what
 * they leave behind. Fire takes a copy from the pool and sets its speed, target and aim point, and
 * the world is then run for a few hundredths of a second. A strike shows as lost health and as an
 * "Impact(Clone)" object among the scene's roots. The bullet itself is watched through a Ref,
 * since it is removed during the run.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/BulletBehavior.h"
#include "tests/towers/TowerTestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using vornhold::BulletBehavior;

// Homing bullets fired by hand, the way a tower fills them in right after
// spawning them.
class HomingBullet : public ::testing::Test {
 protected:
  // The two templates differ in nothing but their names, so any difference in damage between them
  // comes from the name.
  HomingBullet() {
    auto& templates = world.engine.templates();
    impact = &templates.Add("Impact", [](GameObject&) {});
    for (const char* name : {"Bullet3_level2", "Plain"}) {
      templates.Add(name, [this](GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        auto& b = root.AddComponent<BulletBehavior>();
        b.speed = 60;
        b.damage = 35;
        b.Prefab_BulletDestroy = impact;
      });
    }
  }
  // The speed given here replaces the template's, which lets a test make a bullet too slow to
  // arrive. The aim point is the enemy's position at this moment, while `target` goes on referring
  // to the enemy itself.
  BulletBehavior& Fire(const char* name, GameObject& enemy, Vec3 from, float speed = 60) {
    GameObject& shot = world.engine.pool().Spawn(*world.engine.templates().Find(name));
    auto& b = *shot.GetComponent<BulletBehavior>();
    b.speed = speed;
    b.target = &enemy;
    b.startPosition = from;
    b.targetPosition = enemy.transform().position();
    shot.transform().SetPosition(from);
    return b;
  }
  // Adds one for each matching root object, so a bullet that struck twice would give 2, which
  // FindImpact alone could not show.
  int Impacts() {
    int n = 0;
    for (auto& root : world.engine.activeScene().roots()) n += root->name() == "Impact(Clone)";
    return n;
  }
  GameObject* FindImpact() const { return world.engine.Find("Impact(Clone)"); }

  towers_test::TowerTestWorld world;
  engine::TemplateRef impact = nullptr;
};

TEST_F(HomingBullet, EveryCopyInFlightDealsItsOwnUpgradedDamage) {
  world.store.SetFloat("Machine3Damage", 1.2f);
  GameObject& a = world.Enemy({2, 0}, 1000);
  GameObject& b = world.Enemy({-2, 0}, 1000);
  // Two copies of one name in flight at once: a lookup by name would have
  // refreshed only one of them and left the other at its template's 35.
  Fire("Bullet3_level2", a, {0, 0, 0});
  // The enemies stand on opposite sides, so each loss of health belongs to one bullet. Flying 2
  // units at speed 60 takes about 0.033 s, well within the 0.08 s run.
  Fire("Bullet3_level2", b, {0, 0, 0});
  world.Run(0.08);
  EXPECT_FLOAT_EQ(world.Health(a).currentHealth, 1000 - 42);  // (int)(1.2 x 35)
  EXPECT_FLOAT_EQ(world.Health(b).currentHealth, 1000 - 42);
}

// The same factor is stored as in the test above, so full damage here would be 42 if the upgrade
// were applied regardless of name.
TEST_F(HomingBullet, ANameOutsideTheTableKeepsItsTemplateDamage) {
  world.store.SetFloat("Machine3Damage", 1.2f);
  GameObject& enemy = world.Enemy({2, 0}, 1000);
  Fire("Plain", enemy, {0, 0, 0});
  world.Run(0.08);
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000 - 35);
}

// The bullet still flies to (2, 0), yet the damage and the impact go to the enemy at its new
// place, (2, 1).
TEST_F(HomingBullet, StrikesTheMovedTargetAtTheAimPointAndLeavesTheImpactOnIt) {
  GameObject& enemy = world.Enemy({2, 0}, 1000);
  BulletBehavior& b = Fire("Plain", enemy, {0, 0, 0});
  engine::Ref<GameObject> shot = &b.gameObject();
  world.Tick();
  enemy.transform().localPosition = {2, 1, 0};  // walks on after the shot
  world.Run(0.08);
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000 - 35);
  ASSERT_NE(FindImpact(), nullptr);
  EXPECT_EQ(FindImpact()->transform().position(), (Vec3{2, 1, 0}));
  EXPECT_FALSE(shot) << "the bullet is gone once it struck";
  EXPECT_EQ(Impacts(), 1);
}

// At speed 10 the 2 units would take 0.2 s, twice the time limit, so the bullet is removed about
// halfway.
TEST_F(HomingBullet, ASlowBulletIsRemovedAfterATenthOfASecondWithoutStriking) {
  GameObject& enemy = world.Enemy({2, 0}, 1000);
  engine::Ref<GameObject> shot = &Fire("Plain", enemy, {0, 0, 0}, 10).gameObject();
  world.Run(0.09);
  EXPECT_TRUE(shot) << "still flying before 0.1 s";
  world.Run(0.05);
  EXPECT_FALSE(shot);
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000);
  EXPECT_EQ(Impacts(), 0);
}

// With no target left to stand on, the impact falls back to the position stored when the bullet
// was fired.
TEST_F(HomingBullet, ATargetKilledOnTheWayLeavesOnlyTheImpactAtTheAimPoint) {
  GameObject& enemy = world.Enemy({2, 0}, 1000);
  Fire("Plain", enemy, {0, 0, 0});
  world.Tick();
  world.engine.Destroy(enemy);
  world.Run(0.08);
  ASSERT_NE(FindImpact(), nullptr);
  EXPECT_EQ(FindImpact()->transform().position(), (Vec3{2, 0, 0}));
}

// The 30 paused frames would last far longer than the 0.1 s limit if they counted. Once time runs
// again, 0.12 s is enough to pass it.
TEST_F(HomingBullet, PauseFreezesFlightAndTimeLimitAlike) {
  GameObject& enemy = world.Enemy({2, 0}, 1000);
  engine::Ref<GameObject> shot = &Fire("Plain", enemy, {0, 0, 0}, 10).gameObject();
  world.Tick(2);
  world.engine.time().timeScale = 0;
  world.Tick(30);
  EXPECT_TRUE(shot);
  world.engine.time().timeScale = 1;
  world.Run(0.12);
  EXPECT_FALSE(shot);
}

}  // namespace
