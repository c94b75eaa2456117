/*
 * Passes the list of sprite names to an Inspector.
 */
#include "engine/render/SpritePreload.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void SpritePreload::Inspect(Inspector& in) {
  in("sprites", sprites);
}

}  // namespace engine
