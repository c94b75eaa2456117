/*
 * Skips the strike and reports no hit once the game is over.
 */
#include "towers/AroundShotEnemies.h"

namespace vornhold {

bool AroundShotEnemies::Pulse() {
  if (gameIsOver()) return false;
  return StrikeEveryEnemyInRange();
}

}  // namespace vornhold
