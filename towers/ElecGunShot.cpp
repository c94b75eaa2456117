/*
 * Keeps a list of enemies inside the trigger area and, once the fire interval has passed, shoots
 * at the one with the least distance left to its goal. The trigger handlers fill and empty
 * enemiesInRange, Update picks from it and hands the winner's collider to Shoot, and Shoot takes a
 * bolt from the pool and gives it its end points. Shoot does nothing until Start has found the
 * TowerData.
 */
#include "towers/ElecGunShot.h"

#include <cmath>
#include <limits>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/BulletElectric.h"
#include "towers/TowerData.h"

namespace vornhold {

void ElecGunShot::Start() {
  lastShotTime = static_cast<float>(time().time);
  towerData = gameObject().GetComponentInChildren<TowerData>(true);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  // An interval, not a rate: with 2, a shot at time 10 allows the next one just after 12. It is
  // read from the first level here and does not follow later levels.
  if (towerData && !towerData->levels.empty()) getFireRate = towerData->levels[0].fireRate;
}

void ElecGunShot::Update() {
  // Nothing happens until it may fire again, so the range is not searched before.
  const float now = static_cast<float>(time().time);
  if (!(getFireRate < now - lastShotTime)) return;
  engine::GameObject* chosen = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<engine::GameObject>& enemy : enemiesInRange) {
    auto* move = enemy ? enemy->GetComponent<MoveEnemy>() : nullptr;
    if (!move) continue;
    const float left = move->distanceToGoal();
    // The strict comparison gives a tie to the enemy that entered first.
    if (left < best) {
      best = left;
      chosen = enemy.get();
    }
  }
  // Leaving before lastShotTime is touched keeps the shot ready, so an enemy that enters later is
  // fired at without a new wait.
  if (!chosen) return;
  if (!(gameManager && gameManager->gameOver)) {
    if (auto* collider = chosen->GetComponent<engine::Collider2D>()) Shoot(*collider);
  }
  // The wait restarts even when the game is over or the enemy has no collider and nothing was
  // fired.
  lastShotTime = now;
}

void ElecGunShot::Shoot(engine::Collider2D& targetCollider) {
  if (!towerData || !towerData->CurrentLevel().bullet) return;
  engine::GameObject& enemy = targetCollider.gameObject();
  engine::GameObject& bolt = engine().pool().Spawn(*towerData->CurrentLevel().bullet);
  // Both end points take the bolt's own depth, so the shot stays in its plane whatever the depth
  // of tower or enemy.
  const float z = bolt.transform().localPosition.z;
  const engine::Vec3 from{transform().position().x, transform().position().y, z};
  const engine::Vec3 to{enemy.transform().position().x, enemy.transform().position().y, z};
  // An enemy 3 right and 3 up gives 45 degrees; one straight to the right gives 0.
  const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.14159265358979323846;
  bolt.transform().SetRotationZ(static_cast<float>(degrees));
  bolt.transform().SetPosition(from);
  if (auto* electric = bolt.GetComponent<BulletElectric>()) {
    electric->target = &enemy;
    electric->startPosition = from;
    electric->targetPosition = to;
  }
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void ElecGunShot::OnTriggerEnter2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other))
    EnterRange(enemiesInRange, *enemy, *this, [this](engine::GameObject& e) { OnEnemyDestroy(e); });
}

void ElecGunShot::OnTriggerExit2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other)) LeaveRange(enemiesInRange, *enemy, *this);
}

void ElecGunShot::OnEnemyDestroy(engine::GameObject& enemy) {
  EraseFromRange(enemiesInRange, enemy);
}

void ElecGunShot::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("lastShotTime", lastShotTime);
  in("getFireRate", getFireRate);
  in("towerData", towerData);
  in("gameManager", gameManager);
}

}  // namespace vornhold
