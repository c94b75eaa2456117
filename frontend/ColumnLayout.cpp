/*
 * Walks a cursor down from the top edge, one row at a time, and derives the object's height from
 * where the cursor stops.
 */
#include "frontend/ColumnLayout.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

void ColumnLayout::Arrange() {
  engine::RectTransform* own = gameObject().rectTransform();
  if (!own) return;
  float y = -padding;
  bool any = false;
  for (const auto& child : gameObject().children()) {
    engine::RectTransform* rect = child->rectTransform();
    if (!child->activeSelf() || !rect) continue;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // The position is that of the pivot: with a pivot of 0.5, a row 100 high sits 50 below the
    // cursor.
    rect->anchoredPosition = {0, y - rect->sizeDelta.y * (1 - rect->pivot.y)};
    y -= rect->sizeDelta.y + spacing;
    any = true;
  }
  // Rows of 100 and 50 with the default spacing and padding leave y at -186; dropping the last
  // spacing and adding the bottom padding gives 186.
  own->sizeDelta.y = any ? -y - spacing + padding : 2 * padding;
}

void ColumnLayout::Inspect(engine::Inspector& in) {
  in("spacing", spacing);
  in("padding", padding);
}

}  // namespace vornhold
