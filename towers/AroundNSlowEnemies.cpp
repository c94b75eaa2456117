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

void AroundNSlowEnemies::Pulse() {
  if (gameIsOver()) return;
  const RangeList struck = enemiesInRange;
  for (const engine::Ref<engine::GameObject>& ref : struck) {
    engine::GameObject* enemy = ref.get();
    if (!enemy) continue;
    // The flag is up before the kill step counts the kill.
    if (WillKill(*enemy, damageAttack)) checkEnemyDie = 1;
    Hit(*enemy, damageAttack, kAura);
    auto* move = enemy->GetComponent<MoveEnemy>();
    if (!move) continue;
    if (!enemiesInRange.empty() && checkEnemyDie != 1 && towerData) {
      // Never speeds up an enemy another tower slowed further.
      move->speed = std::min(move->speedDefault - towerData->CurrentLevel().SlowSpeed, move->speed);
    }
    if (checkEnemyRemove != 1) StartCoroutine(SlowSecEnemies(ref));
  }
}

engine::Routine AroundNSlowEnemies::SlowSecEnemies(engine::Ref<engine::GameObject> enemy) {
  co_await engine::WaitForSeconds{kRestoreSeconds};
  if (!enemy || enemiesInRange.empty()) co_return;
  if (auto* move = enemy->GetComponent<MoveEnemy>()) move->speed = move->speedDefault;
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
