#include "towers/AroundNSlowEnemies.h"

#include <algorithm>

#include "battle/Damage.h"
#include "battle/HealthBar.h"
#include "battle/MoveEnemy.h"
#include "engine/inspect/Inspector.h"
#include "towers/TowerData.h"

namespace vornhold {

namespace {

// Whether a hit of `amount` will bring the enemy to the kill step.
bool WillKill(const engine::GameObject& enemy, float amount) {
  const engine::GameObject* bar = enemy.FindChild("HealthBar");
  const HealthBar* health = bar ? bar->GetComponent<HealthBar>() : nullptr;
  return health && health->currentHealth - std::max(amount, 0.0f) <= 0;
}

}  // namespace

bool AroundNSlowEnemies::Pulse() {
  if (gameIsOver()) return false;
  const RangeList struck = enemiesInRange;
  bool hit = false;
  for (const engine::Ref<engine::GameObject>& ref : struck) {
    engine::GameObject* enemy = ref.get();
    if (!enemy) continue;
    hit = true;
    // The flag is up before the kill step counts the kill.
    if (WillKill(*enemy, damageAttack)) checkEnemyDie = 1;
    Hit(*enemy, damageAttack, kAura);
    auto* move = enemy->GetComponent<MoveEnemy>();
    if (!move) continue;
    if (!enemiesInRange.empty() && checkEnemyDie != 1 && towerData) {
      // Never speeds up an enemy another tower slowed further.
      move->speed = std::min(move->speedDefault - towerData->CurrentLevel().SlowSpeed, move->speed);
    }
    // Every hit is followed by its restore, whoever left the range since:
    // an enemy slowed with no restore to come would keep the slow for the
    // rest of the level.
    restoring_.push_back(ref);
    StartCoroutine(SlowSecEnemies(ref));
  }
  return hit;
}

engine::Routine AroundNSlowEnemies::SlowSecEnemies(engine::Ref<engine::GameObject> enemy) {
  co_await engine::WaitForSeconds{kRestoreSeconds};
  if (auto it = std::find(restoring_.begin(), restoring_.end(), enemy); it != restoring_.end())
    restoring_.erase(it);
  // The enemy gets its speed back also when it, or the last one, has left
  // the range in the meantime.
  if (!enemy) co_return;
  if (auto* move = enemy->GetComponent<MoveEnemy>()) move->speed = move->speedDefault;
}

// The restores still waiting die with the tower (sold, or its scene
// closing); the enemies they were for get their speed back at once instead
// of staying slowed for good.
void AroundNSlowEnemies::OnDisable() {
  for (const engine::Ref<engine::GameObject>& ref : restoring_) {
    engine::GameObject* enemy = ref.get();
    if (!enemy || enemy->pendingDestroy()) continue;
    if (auto* move = enemy->GetComponent<MoveEnemy>()) move->speed = move->speedDefault;
  }
  restoring_.clear();
}

void AroundNSlowEnemies::Entered(engine::GameObject&) {
  checkEnemyDie = 0;
  checkEnemyRemove = 0;
}

void AroundNSlowEnemies::Left(engine::GameObject&) {
  checkEnemyRemove = 1;
}

void AroundNSlowEnemies::Inspect(engine::Inspector& in) {
  PulseTower::Inspect(in);
  in("checkEnemyDie", checkEnemyDie);
  in("checkEnemyRemove", checkEnemyRemove);
}

}  // namespace vornhold
