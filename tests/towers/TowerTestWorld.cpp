/*
 * Sets up the store, camera, level state and enemy templates for the tower tests, and gives them
 * helpers to place enemies, move them and advance time. The constructor fills the store before the
 * engine gets it, and sets the manager's values before the first tick. Enemy copies the templates
 * registered there, and Walk and Health work on such copies. AddTowerData is the part of a tower
 * template that does not depend on the attack type.
 */
#include "tests/towers/TowerTestWorld.h"

#include "battle/EnemyDestructionDelegate.h"
#include "core/ProgressDefaults.h"
#include "core/StoreKeys.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace towers_test {

TowerTestWorld::TowerTestWorld() {
  vornhold::WriteShopInitialValues(store);
  store.SetInt(vornhold::keys::kGrade, 1);
  engine.SetStore(store);
  engine::GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>();
  engine::GameObject& manager = engine.CreateObject("GameManager");
  gm = &manager.AddComponent<vornhold::GameManagerBehavior>();
  gm->scenesValue = 1;
  gm->levels.MONEYLevel = {1000, 1000, 1000};
  gm->levels.HeathLevel = {20, 20, 20};
  // The three names share one builder, so these enemies differ in template name only.
  for (const char* kind : {"1Enemy", "7Enemy", "8Enemy"}) {
    engine.templates().Add(kind, [](engine::GameObject& root) {
      root.SetTag("Enemy");
      root.AddComponent<engine::Rigidbody2D>();
      root.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
      auto& move = root.AddComponent<vornhold::MoveEnemy>();
      // Both speeds are zero because a tower's slow effect ends by copying speedDefault into
      // speed; a default above zero would set a standing enemy moving.
      move.speed = move.speedDefault = 0;
      move.value = 5;
      move.scoreBonus = 10;
      root.AddComponent<vornhold::EnemyDestructionDelegate>();
      root.CreateChild("HealthBar").AddComponent<vornhold::HealthBar>();
      root.CreateChild("HealthBarBackground");
    });
  }
  Tick();  // the level state takes its money and health
}

TowerTestWorld::~TowerTestWorld() = default;

// `kind` must be a name registered by the constructor, because the lookup result is dereferenced
// at once.
engine::GameObject& TowerTestWorld::Enemy(engine::Vec2 at, float health, const std::string& kind) {
  engine::GameObject& enemy =
      engine.Instantiate(*engine.templates().Find(kind), engine::Vec3{at.x, at.y, 0}, {});
  Health(enemy).maxHealth = Health(enemy).currentHealth = health;
  return enemy;
}

// The path starts at the enemy's present position, and each call creates two new waypoint objects.
// Speed and default are set together, so a slowed enemy returns to this speed.
void TowerTestWorld::Walk(engine::GameObject& enemy, engine::Vec2 goal, float speed) {
  engine::GameObject& from = engine.CreateObject("W0");
  from.transform().localPosition = enemy.transform().position();
  engine::GameObject& to = engine.CreateObject("W1");
  to.transform().localPosition = {goal.x, goal.y, 0};
  auto& move = Move(enemy);
  move.waypoints = {&from, &to};
  move.speed = move.speedDefault = speed;
}

vornhold::HealthBar& TowerTestWorld::Health(engine::GameObject& enemy) {
  return *enemy.FindChild("HealthBar")->GetComponent<vornhold::HealthBar>();
}

// The end time is fixed before the first frame. Only whole frames run, so the clock may pass it by
// part of a frame; zero or negative seconds run none.
void TowerTestWorld::Run(double seconds) {
  const double until = now() + seconds;
  while (now() < until) Tick();
}

void TowerTestWorld::AddTowerData(engine::GameObject& root, float range, int kind, float fireRate,
                                  const std::vector<engine::TemplateRef>& bullets) {
  auto& data = root.AddComponent<vornhold::TowerData>();
  for (int i = 0; i < 3; ++i) {
    vornhold::TowerLevel level;
    // Levels cost 100, 200 and 300 and sell for 50, 100 and 150.
    level.cost = 100 * (i + 1);
    level.sell = 50 * (i + 1);
    level.visualization = &root.CreateChild("Level" + std::to_string(i + 1));
    // Levels beyond the end of the list get no bullet: with one entry, level 0 has it and levels 1
    // and 2 hold null. Entries after the third are ignored.
    level.bullet = i < static_cast<int>(bullets.size()) ? bullets[static_cast<size_t>(i)] : nullptr;
    level.fireRate = fireRate;
    level.levelCurrent = i;
    level.isMachineType = kind;
    data.levels.push_back(level);
  }
  auto& area = root.AddComponent<engine::CircleCollider2D>();
  area.isTrigger = true;
  area.radius = range;
}

}  // namespace towers_test
