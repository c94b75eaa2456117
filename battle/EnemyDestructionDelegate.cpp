/*
 * Hands its own object to the registered handlers on destruction, and shows the inspector only how
 * many there are.
 */
#include "battle/EnemyDestructionDelegate.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void EnemyDestructionDelegate::OnDestroy() {
  if (!enemyDelegate.empty()) enemyDelegate.Invoke(gameObject());
}

void EnemyDestructionDelegate::Inspect(engine::Inspector& in) {
  in.ReadOnly("enemyDelegate", static_cast<int32_t>(enemyDelegate.size()));
}

}  // namespace vornhold
