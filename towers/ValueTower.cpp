/*
 * Exposes the three fields to the inspector by name and adds no behaviour.
 */
#include "towers/ValueTower.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void ValueTower::Inspect(engine::Inspector& in) {
  in("valueTower", valueTower);
  in("sideBlue", sideBlue);
  in("sideRed", sideRed);
}

}  // namespace vornhold
