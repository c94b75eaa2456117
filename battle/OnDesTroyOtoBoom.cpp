/*
 * On destruction with Killed at 1, spawns two enemies at the same spot and gives each the parent's
 * waypoints and progress. If parent or child has no MoveEnemy, the child is only placed.
 */
#include "battle/OnDesTroyOtoBoom.h"

#include "battle/MoveEnemy.h"
#include "battle/SceneClosing.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"

namespace vornhold {

void OnDesTroyOtoBoom::OnDestroy() {
  if (Killed == 1 && !IsSceneClosing(gameObject())) installEnemy();
}

void OnDesTroyOtoBoom::installEnemy() {
  if (!enemy) return;
  const MoveEnemy* parentMove = GetComponent<MoveEnemy>();
  const engine::Vec3 at = transform().position();
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& child = engine().pool().Spawn(*enemy);
    child.transform().SetPosition(at);
    MoveEnemy* move = child.GetComponent<MoveEnemy>();
    if (!move || !parentMove) continue;
    move->waypoints = parentMove->waypoints;
    move->currentWaypoint = parentMove->currentWaypoint;
    // Needs the path and waypoint set above, from which it works out the direction.
    move->RotateIntoMoveDirection();
    move->beginMove = 1;
  }
}

void OnDesTroyOtoBoom::Inspect(engine::Inspector& in) {
  in("enemy", enemy);
  in("Killed", Killed);
}

}  // namespace vornhold
