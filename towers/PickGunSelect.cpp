/*
 * Gives the inspector the tower objects and their markers by name.
 */
#include "towers/PickGunSelect.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void PickGunSelect::Inspect(engine::Inspector& in) {
  in("Machine", Machine);
  in("selected", selected);
}

}  // namespace vornhold
