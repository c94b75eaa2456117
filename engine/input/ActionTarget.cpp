/*
 * Offers the action name to the inspector by address, so it can be rewritten in place.
 */
#include "engine/input/ActionTarget.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void ActionTarget::Inspect(Inspector& in) {
  in("action", action);
}

}  // namespace engine
