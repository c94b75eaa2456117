/*
 * Reports no hit after the game ends; until then strikes everyone.
 */
#include "towers/AroundShotEnemies1.h"

namespace vornhold {

bool AroundShotEnemies1::Pulse() {
  if (gameIsOver()) return false;
  return StrikeEveryEnemyInRange();
}

}  // namespace vornhold
