/*
 * Flies an area missile straight to its aim point and, on the frame it gets there, hits the
 * enemies its trigger has collected. Start takes the start time and measures the path, Update
 * moves the copy by elapsed time until arrival, and the trigger callbacks keep enemiesInRange
 * current meanwhile. Both positions have to be set before Start, which measures the path only
 * once.
 */
#include "projectiles/BulletArea.h"

#include "battle/Damage.h"
#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/DamageTable.h"
#include "projectiles/FlightPath.h"

namespace vornhold {

// The range list starts empty with the copy: the physics step of the spawn
// frame may report enemies before Start runs, and they must not be lost.
void BulletArea::Start() {
  startTime = static_cast<float>(time().time);
  // FlightPoint divides by this each frame: at speed 10, a distance of 5 takes 0.5 s.
  distance = engine::Vec3::Distance(targetPosition, startPosition);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
}

void BulletArea::Update() {
  const float now = static_cast<float>(time().time);
  transform().SetPosition(
      FlightPoint(startPosition, targetPosition, now - startTime, speed, distance));
  if (!(transform().position() == targetPosition)) return;
  if (target) {
    // One refresh, ahead of the loop, serves every enemy struck.
    RefreshOwnDamage(engine().store(), AreaDamageRows(), name(), damage);
    // OnEnemyDestroy erases from enemiesInRange; walking a copy keeps the loop valid if a hit sets
    // that off.
    const RangeList struck = enemiesInRange;
    for (const engine::Ref<engine::GameObject>& enemy : struck)
      if (enemy) Hit(*enemy, static_cast<float>(damage), kAreaBullet);
  }
  // Reached with or without a strike, so a missile whose target is gone still returns to the pool.
  engine().pool().Recycle(gameObject());
}

void BulletArea::OnTriggerEnter2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other))
    EnterRange(enemiesInRange, *enemy, *this, [this](engine::GameObject& e) { OnEnemyDestroy(e); });
}

void BulletArea::OnTriggerExit2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other)) LeaveRange(enemiesInRange, *enemy, *this);
}

void BulletArea::OnEnemyDestroy(engine::GameObject& enemy) {
  EraseFromRange(enemiesInRange, enemy);
}

engine::Routine BulletArea::BulletEFDestroy() {
  co_await engine::WaitForSeconds{0.1};
  engine().Destroy(gameObject());
}

void BulletArea::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("speed", speed);
  in("damage", damage);
  in("target", target);
  in("startPosition", startPosition);
  in("targetPosition", targetPosition);
  in("distance", distance);
  in("startTime", startTime);
  in("gameManager", gameManager);
}

}  // namespace vornhold
