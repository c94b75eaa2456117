/*
 * Exposes a graphic's colour and raycast flag to an inspector by name.
 */
#include "engine/ui/Graphic.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void Graphic::Inspect(Inspector& in) {
  in("color", color);
  in("raycastTarget", raycastTarget);
}

}  // namespace engine
