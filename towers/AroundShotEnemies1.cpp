#include "towers/AroundShotEnemies1.h"

#include "battle/Damage.h"

namespace vornhold {

void AroundShotEnemies1::Pulse() {
  if (gameIsOver()) return;
  // Kills are destroyed at the end of the frame, so the list holds still
  // while it is walked; the copy guards against handlers that change it.
  const RangeList struck = enemiesInRange;
  for (const engine::Ref<engine::GameObject>& enemy : struck)
    if (enemy) Hit(*enemy, damageAttack, kAura);
}

}  // namespace vornhold
