/*
 * Applies a weapon's strike to an enemy and settles the kill that may follow. Hit filters out
 * enemies that cannot be struck, lowers the health held by the bar component and calls Kill at
 * zero or below. Kill then updates the persistent counters in the engine's store and the running
 * totals on the "GameManager" object.
 */
#include "battle/Damage.h"

#include <algorithm>

#include "battle/GameManagerBehavior.h"
#include "battle/HealthBar.h"
#include "battle/MoveEnemy.h"
#include "battle/OnDesTroyOtoBoom.h"
#include "core/Counters.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

void Count(engine::ProgressStore& store, std::string_view key) {
  AddToCounter(store, key);
}

HealthBar* BarOf(engine::GameObject& enemy) {
  engine::GameObject* bar = enemy.FindChild("HealthBar");
  return bar ? bar->GetComponent<HealthBar>() : nullptr;
}

}  // namespace

void Hit(engine::GameObject& enemy, float damage, const DealerOptions& options) {
  // Killed (or gone through the base) earlier in this frame: the enemy still
  // answers until the frame ends, but it is settled and strikes miss it.
  if (enemy.pendingDestroy() || !enemy.activeInHierarchy()) return;
  MoveEnemy* move = enemy.GetComponent<MoveEnemy>();
  HealthBar* bar = BarOf(enemy);
  // Checked before anything is written, so a rejected target keeps its bar time and health.
  if (!move || !bar) return;
  if (options.setsBarTime) move->timeUnhideHealth = options.barSeconds;
  if (options.killsOutright) {
    bar->currentHealth = 0;
  } else {
    // Negative damage cannot heal. Health 0.5 less damage 0.75 leaves -0.25, which still counts as
    // a kill.
    bar->currentHealth -= std::max(damage, 0.0f);
  }
  if (bar->currentHealth <= 0) Kill(enemy, options);
}

// Has no guard against a second call: the early return in Hit is what keeps one enemy from paying
// twice.
void Kill(engine::GameObject& enemy, const DealerOptions& options) {
  engine::Engine& engine = enemy.engine();
  engine::ProgressStore& store = engine.store();
  MoveEnemy* move = enemy.GetComponent<MoveEnemy>();
  if (options.countsKinds) {
    if (enemy.name() == "8Enemy(Clone)") {
      Count(store, keys::kKillGolem);
    } else if (enemy.name() == "7Enemy(Clone)") {
      Count(store, keys::kKillMystic);
    }
  }
  if (SoundManager* sound = SoundManager::instance.get(); sound && move)
    sound->RandomEnemySound(move->indexSound);
  if (options.marksSplits && enemy.name() == "9Enemy(Clone)")
    if (auto* split = enemy.GetComponent<OnDesTroyOtoBoom>()) split->Killed = 1;
  engine.pool().Recycle(enemy);
  engine::GameObject* managerObject = engine.Find("GameManager");
  GameManagerBehavior* manager =
      managerObject ? managerObject->GetComponent<GameManagerBehavior>() : nullptr;
  if (manager && move) {
    const int32_t before = manager->MONEY();
    manager->MONEY(SaturatingAdd(before, move->value));
    // Reports the change in the balance, not the enemy's value: if a value of 10 raises the money
    // by only 3, 3 is passed.
    move->RewardPaid(manager->MONEY() - before);
    manager->Score(SaturatingAdd(manager->Score(), move->scoreBonus));
  }
  // Outside the block above, so the kill counts even when no manager is found.
  Count(store, keys::kCountAllEnemiesIsKilled);
  if (options.countsLevelKills && manager)
    manager->KillInLevel(SaturatingAdd(manager->KillInLevel(), 1));
}

}  // namespace vornhold
