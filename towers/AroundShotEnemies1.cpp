#include "towers/AroundShotEnemies1.h"

#include "battle/Damage.h"

namespace vornhold {

bool AroundShotEnemies1::Pulse() {
  if (gameIsOver()) return false;
  // Kills are destroyed at the end of the frame, so the list holds still
  // while it is walked; the copy guards against handlers that change it.
  const RangeList struck = enemiesInRange;
  bool hit = false;
  for (const engine::Ref<engine::GameObject>& enemy : struck) {
    if (!enemy) continue;
    Hit(*enemy, damageAttack, kAura);
    hit = true;
  }
  return hit;
}

}  // namespace vornhold
