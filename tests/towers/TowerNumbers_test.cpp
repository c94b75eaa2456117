#include "towers/TowerNumbers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/EnemyDestructionDelegate.h"
#include "content/PhysicsLayers.h"
#include "content/TowerCatalogLoader.h"
#include "content/TowerTemplates.h"
#include "core/StoreKeys.h"
#include "engine/physics/Collider2D.h"
#include "tests/towers/TowerTestWorld.h"
#include "towers/ElecGunShot.h"
#include "towers/PulseTower.h"
#include "towers/ShootEnemies.h"

namespace {

using engine::GameObject;
using vornhold::TowerNumbers;

// The shipped towers, built from data/towers.json as a level builds them,
// with shop factors other than 1 so a number that skips one shows.
class ShippedTowers : public ::testing::Test {
 protected:
  ShippedTowers()
      : catalog(content::LoadTowerCatalog(std::filesystem::path(VH_SOURCE_DIR) / "data" /
                                          "towers.json")) {
    content::RegisterTowerTemplates(world.engine, catalog);
    for (int kind = 1; kind <= 10; ++kind) {
      world.store.SetFloat(vornhold::keys::MachineDamageKey(kind), kDamageFactor);
      world.store.SetFloat(vornhold::keys::MachineRateKey(kind), kRateFactor);
    }
    world.engine.templates().Add("Target", [](GameObject& root) {
      root.SetTag("Enemy");
      root.AddComponent<engine::Rigidbody2D>();
      auto& body = root.AddComponent<engine::CircleCollider2D>();
      body.radius = 0.3f;
      body.categoryBits = content::kLayerEnemy;
      body.maskBits = content::kLayerArea;
      auto& move = root.AddComponent<vornhold::MoveEnemy>();
      move.speed = move.speedDefault = 1;
      root.AddComponent<vornhold::EnemyDestructionDelegate>();
      auto& bar = root.CreateChild("HealthBar").AddComponent<vornhold::HealthBar>();
      bar.maxHealth = bar.currentHealth = 10000;
      root.CreateChild("HealthBarBackground");
    });
  }

  // The interval the tower's attack took when it was built.
  static float IntervalInForce(GameObject& tower) {
    if (auto* a = tower.GetComponent<vornhold::ShootEnemies>()) return a->getFireRate;
    if (auto* a = tower.GetComponent<vornhold::ElecGunShot>()) return a->getFireRate;
    if (auto* a = tower.GetComponentInChildren<vornhold::PulseTower>()) return a->getFireRate;
    return -1;
  }

  static constexpr float kDamageFactor = 1.3f, kRateFactor = 0.8f;
  vornhold::TowerCatalog catalog;
  towers_test::TowerTestWorld world;
};

// What the tower panel says a level does is what a tower at that level does
// to an enemy standing in its range: the first hit (or the slow, and the
// Toxic tower's slow with its hit), the pace and the reach, for every shipped
// tower at every level.
TEST_F(ShippedTowers, TheNumbersAreWhatATowerAtThatLevelDoes) {
  ASSERT_EQ(catalog.towers.size(), 11u) << "ten kinds and the electric tower";
  for (const vornhold::TowerSpec& spec : catalog.towers) {
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(spec.templateName + " level " + std::to_string(level + 1));
      const TowerNumbers said = TowerNumbers::At(spec, catalog, level, world.store);
      GameObject& tower = world.engine.Instantiate(
          *world.engine.templates().Find(spec.templateName), engine::Vec3{0, 0, 0}, {});
      world.Tick();
      auto* data = tower.GetComponent<vornhold::TowerData>();
      for (int i = 0; i < level; ++i) data->increaseLevel();
      EXPECT_FLOAT_EQ(said.interval, IntervalInForce(tower));
      EXPECT_FLOAT_EQ(said.range, tower.GetComponent<engine::CircleCollider2D>()->radius);

      GameObject& enemy = world.engine.Instantiate(*world.engine.templates().Find("Target"),
                                                   engine::Vec3{1, 0, 0}, {});
      vornhold::HealthBar& bar = towers_test::TowerTestWorld::Health(enemy);
      vornhold::MoveEnemy& move = towers_test::TowerTestWorld::Move(enemy);
      const double until = world.now() + 6;
      while (world.now() < until && bar.currentHealth == bar.maxHealth && move.speed == 1)
        world.Tick();
      if (said.slows) {
        EXPECT_NEAR(move.speedDefault - move.speed, said.slow, 1e-5f);
        EXPECT_EQ(bar.currentHealth, bar.maxHealth);
      } else {
        EXPECT_NEAR(bar.maxHealth - bar.currentHealth, said.damage, 0.005f);
        // The Toxic tower slows with the same pulse.
        EXPECT_NEAR(move.speedDefault - move.speed, said.slow, 1e-5f);
      }
      world.engine.Destroy(tower);
      world.engine.Destroy(enemy);
      world.Run(2.5);  // every projectile in flight lands or goes
    }
  }
}

TEST(TowerNumbersText, ShowsWhatAPlayerReads) {
  struct Case {
    TowerNumbers n;
    const char* effect;
    const char* interval;
    const char* range;
  };
  const Case cases[] = {
      {{false, 11, 0, 0.3f, 2.5f}, "11", "0.3s", "2.5"},
      {{false, 19.6f, 0, 0.56f, 2.4f}, "19.6", "0.56s", "2.4"},
      {{true, 0, 0.28f, 0.5f, 2.4f}, "0.28", "0.5s", "2.4"},
      {{false, 120, 0, 2.4f, 3.0f}, "120", "2.4s", "3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.n.EffectText(), c.effect);
    EXPECT_EQ(c.n.IntervalText(), c.interval);
    EXPECT_EQ(c.n.RangeText(), c.range);
  }
}

}  // namespace
