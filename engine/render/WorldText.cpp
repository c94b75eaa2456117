/*
 * Hands the text, its look, its pivot and its sorting order to an Inspector, each by name.
 */
#include "engine/render/WorldText.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void WorldText::Inspect(Inspector& in) {
  in("text", text);
  in("height", height);
  in("color", color);
  in("bold", bold);
  in("outline", outline);
  in("outlineColor", outlineColor);
  in("pivot", pivot);
  in("sortingOrder", sortingOrder);
}

}  // namespace engine
