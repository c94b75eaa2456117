/*
 * Passes the group's two drawing settings to an Inspector by name.
 */
#include "engine/render/SortingGroup.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void SortingGroup::Inspect(Inspector& in) {
  in("sortingOrder", sortingOrder);
  in("byHeight", byHeight);
}

}  // namespace engine
