/*
 * Exposes the sprite's drawing fields to an inspector, each under its own name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void SpriteRenderer::Inspect(Inspector& in) {
  in("sprite", sprite);
  in("color", color);
  in("sortingOrder", sortingOrder);
  in("size", size);
  in("flipX", flipX);
}

}  // namespace engine
