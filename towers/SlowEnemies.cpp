#include "towers/SlowEnemies.h"

#include "battle/MoveEnemy.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "towers/TowerData.h"

namespace vornhold {

void SlowEnemies::Pulse() {
  if (!towerData) return;
  for (const engine::Ref<engine::GameObject>& enemy : enemiesInRange) {
    auto* move = enemy ? enemy->GetComponent<MoveEnemy>() : nullptr;
    if (!move) continue;
    // Taken from the current level each pulse, so an upgrade deepens the
    // slow from the next pulse on.
    const float factor = engine().store().GetFloat(damageKey());
    move->speed = move->speedDefault - towerData->CurrentLevel().SlowSpeed * factor;
  }
}

void SlowEnemies::Left(engine::GameObject& enemy) {
  auto* move = enemy.GetComponent<MoveEnemy>();
  if (move && towerData) move->speed = move->speed + towerData->CurrentLevel().SlowSpeed;
}

void SlowEnemies::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("slowParticle", ParticleEF);
  in("lastShotTime", lastShotTime);
  in("getFireRate", getFireRate);
  in("towerData", towerData);
}

}  // namespace vornhold
