/*
 * Fires three kinds of shot at enemies in a simulated tower world and checks who is hurt, how much
 * and when the shot is gone. The fixture registers a template for each shot, and Fire takes a copy
 * from the pool and fills in its target and positions before the next frame runs, as the shots
 * expect. The tests then advance the world by frames or seconds and read the enemies' health. A
 * shot can vanish during that time, so tests that ask about its end hold a Ref, which turns false
 * once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/BulletArea.h"
#include "projectiles/BulletElectric.h"
#include "projectiles/BulletParabol.h"
#include "tests/towers/TowerTestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Notes its object's horizontal scale each frame: the bolt lives one frame
// and is gone before a test could look.
class ScaleProbe : public engine::Component {
  VH_COMPONENT(ScaleProbe)
 public:
  // Points at the fixture's boltScale, so the last scale seen stays readable after the bolt is
  // destroyed. When null, nothing is recorded.
  float* seen = nullptr;

 protected:
  void Update() override {
    if (seen) *seen = transform().localScale.x;
  }
};

class AreaProjectiles : public ::testing::Test {
 protected:
  AreaProjectiles() {
    auto& templates = world.engine.templates();
    // Registered first and kept as a pointer, because the shell template's builder below reads it
    // through `this` for its Prefab_EF.
    blast = &templates.Add("Blast", [](GameObject&) {});
    templates.Add("Bullet10_level2", [](GameObject& root) {
      root.AddComponent<engine::Rigidbody2D>();
      auto& area = root.AddComponent<engine::CircleCollider2D>();
      area.isTrigger = true;
      area.radius = 1;
      auto& b = root.AddComponent<vornhold::BulletArea>();
      b.speed = 20;
      b.damage = 150;
    });
    templates.Add("Bullet7Canon_level1", [this](GameObject& root) {
      root.AddComponent<engine::Rigidbody2D>();
      auto& area = root.AddComponent<engine::CircleCollider2D>();
      area.isTrigger = true;
      area.radius = 1;
      auto& s = root.AddComponent<vornhold::BulletParabol>();
      s.damage = 30;
      s.Prefab_EF = blast;
    });
    templates.Add("Bolt", [this](GameObject& root) {
      root.AddRectTransform().sizeDelta = {1, 0.3f};
      root.AddComponent<vornhold::BulletElectric>().damage = 40;
      root.AddComponent<ScaleProbe>().seen = &boltScale;
    });
  }
  // The name must be a registered template with a P on its root, since neither lookup is checked.
  // The aim point is a copy of where the enemy stands now, so it does not follow an enemy that
  // moves later.
  template <class P>
  P& Fire(const char* name, GameObject& enemy, Vec3 from) {
    GameObject& shot = world.engine.pool().Spawn(*world.engine.templates().Find(name));
    auto& p = *shot.GetComponent<P>();
    p.target = &enemy;
    p.startPosition = from;
    p.targetPosition = enemy.transform().position();
    shot.transform().SetPosition(from);
    return p;
  }

  towers_test::TowerTestWorld world;
  engine::TemplateRef blast = nullptr;
  float boltScale = 0;
};

// The second and third enemies stand about 0.5 and 0.42 units from the target, well inside the
// area's radius of 1. The way there is 3 units at speed 20, about 0.15 s, so running 0.3 s leaves
// time for the strike.
TEST_F(AreaProjectiles, AMissileStrikesEveryoneInItsAreaOnlyWhileItsTargetLives) {
  for (bool targetAlive : {true, false}) {
    SCOPED_TRACE(targetAlive ? "target alive" : "target dead");
    towers_test::TowerTestWorld& w = world;
    GameObject& target = w.Enemy({3, 0}, 1000);
    GameObject& second = w.Enemy({3.4f, 0.3f}, 1000);
    GameObject& third = w.Enemy({2.7f, -0.3f}, 1000);
    engine::Ref<GameObject> shot =
        &Fire<vornhold::BulletArea>("Bullet10_level2", target, {0, 0, 0}).gameObject();
    if (!targetAlive) w.engine.Destroy(target);
    w.Run(0.3);
    const float expected = targetAlive ? 1000 - 150 : 1000;
    EXPECT_FLOAT_EQ(w.Health(second).currentHealth, expected);
    EXPECT_FLOAT_EQ(w.Health(third).currentHealth, expected);
    // In the other pass the target has been destroyed, so its health can't be read.
    if (targetAlive) {
      EXPECT_FLOAT_EQ(w.Health(target).currentHealth, expected);
    }
    EXPECT_FALSE(shot) << "the missile is gone either way";
    // Both passes share the fixture's world, so the enemies are cleared away and a frame is run
    // before the next pass places new ones on the same spots.
    for (GameObject* e : {&second, &third}) w.engine.Destroy(*e);
    if (targetAlive) w.engine.Destroy(target);
    w.Tick();
  }
}

// Sideways the shell covers 2 units in 0.4 s, so vx is 2 / 0.4 = 5. Upwards, 1 / 0.4 gives 2.5,
// and the other 3.96 of vy makes up for the fall during the flight.
TEST_F(AreaProjectiles, AShellStartsWithTheSpeedsThatLandItAfterFourTenths) {
  GameObject& enemy = world.Enemy({2, 1}, 1000);
  auto& shell = Fire<vornhold::BulletParabol>("Bullet7Canon_level1", enemy, {0, 0, 0});
  world.Tick();
  EXPECT_FLOAT_EQ(shell.vx, 5);
  EXPECT_NEAR(shell.vy, 6.46f, 1e-5f);
}

// The factor is stored before the shell is spawned, and one frame is enough for the shell to take
// it up.
TEST_F(AreaProjectiles, AFreshShellCarriesItsUpgradedDamage) {
  world.store.SetFloat("Machine7Damage", 1.2f);
  GameObject& enemy = world.Enemy({2, 1}, 1000);
  auto& shell = Fire<vornhold::BulletParabol>("Bullet7Canon_level1", enemy, {0, 0, 0});
  world.Tick();
  EXPECT_EQ(shell.damage, 36) << "1.2 x the template's own 30, not a base kept in code";
}

// The shell lands harmless when the last thing its area saw was an enemy
// leaving, even on enemies still inside; it still leaves its explosion.
TEST_F(AreaProjectiles, AShellWhoseLastEventWasALeaveLandsWithoutDamage) {
  for (bool lastWasLeave : {false, true}) {
    SCOPED_TRACE(lastWasLeave ? "an enemy left last" : "enemies only entered");
    // A new world for each pass, hiding the fixture's, so it needs its own shell template. This
    // one deals 50 and has no explosion set.
    towers_test::TowerTestWorld w;
    w.engine.templates().Add("Bullet7Canon_level1", [](GameObject& root) {
      root.AddComponent<engine::Rigidbody2D>();
      auto& area = root.AddComponent<engine::CircleCollider2D>();
      area.isTrigger = true;
      area.radius = 1;
      root.AddComponent<vornhold::BulletParabol>().damage = 50;
    });
    GameObject& target = w.Enemy({0.5f, 0}, 1000);
    GameObject& passer = w.Enemy({-0.5f, 0}, 1000);
    GameObject& shot = w.engine.pool().Spawn(*w.engine.templates().Find("Bullet7Canon_level1"));
    auto& shell = *shot.GetComponent<vornhold::BulletParabol>();
    shell.target = &target;
    // Aimed where it stands, so the shell rises and falls over both enemies.
    shell.startPosition = shell.targetPosition = {0, 0, 0};
    // These frames let the area meet both enemies, which stand 0.5 units to either side of it,
    // before one of them is taken away.
    w.Tick(3);
    if (lastWasLeave) passer.transform().localPosition = {-9, 0, 0};
    // Still short of the 0.4 s flight, so the shell exists and its flag can be read. After the
    // next run it has landed, and only the target's health is looked at.
    w.Run(0.2);
    EXPECT_EQ(shell.isEnemiesDie, lastWasLeave);
    w.Run(0.3);  // landed
    EXPECT_FLOAT_EQ(w.Health(target).currentHealth, lastWasLeave ? 1000 : 950);
  }
}

TEST_F(AreaProjectiles, AShellLeavesItsExplosionWhereItLands) {
  GameObject& enemy = world.Enemy({2, 1}, 1000);
  Fire<vornhold::BulletParabol>("Bullet7Canon_level1", enemy, {0, 0, 0});
  world.Run(0.35);
  EXPECT_EQ(world.engine.Find("Blast(Clone)"), nullptr);
  world.Run(0.1);
  GameObject* explosion = world.engine.Find("Blast(Clone)");
  ASSERT_NE(explosion, nullptr);
  EXPECT_NEAR(explosion->transform().position().x, 2, 0.15f);
  EXPECT_NEAR(explosion->transform().position().y, 1, 0.15f);
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000 - 30) << "its template's damage";
}

// The enemy at (3, 4) is 5 units away, and the expected scale is that distance divided by 3. The
// Ref is taken before the first frame because `bolt` dangles after it, and the second frame shows
// that no further damage follows.
TEST_F(AreaProjectiles, ABoltStretchesToItsTargetForOneFrameAndStrikesOnce) {
  GameObject& enemy = world.Enemy({3, 4}, 1000);
  auto& bolt = Fire<vornhold::BulletElectric>("Bolt", enemy, {0, 0, 0});
  engine::Ref<GameObject> shot = &bolt.gameObject();
  world.Tick();
  EXPECT_FLOAT_EQ(boltScale, 5.0f / 3.0f);
  EXPECT_FALSE(shot) << "gone after its one frame";
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000 - 40);
  EXPECT_EQ(world.Move(enemy).timeUnhideHealth, 0) << "the bolt shows no health bar";
  world.Tick();
  EXPECT_FLOAT_EQ(world.Health(enemy).currentHealth, 1000 - 40);
}

}  // namespace
