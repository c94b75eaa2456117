/*
 * Sums the widths and gaps of the active children first, then walks them again from the left edge
 * of that total, measured from the parent's centre.
 */
#include "frontend/RowLayout.h"

#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"

namespace vornhold {

void RowLayout::Arrange() {
  std::vector<engine::RectTransform*> row;
  float width = 0;
  for (const auto& child : gameObject().children()) {
    engine::RectTransform* rect = child->rectTransform();
    if (!child->activeSelf() || !rect) continue;
    width += rect->sizeDelta.x;
    row.push_back(rect);
  }
  if (row.empty()) return;
  width += spacing * static_cast<float>(row.size() - 1);
  // Widths 100 and 60 with spacing 12 total 172, so x starts at -86 and the second child's left
  // edge lands at 26.
  float x = -width / 2;
  for (engine::RectTransform* rect : row) {
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition.x = x + rect->sizeDelta.x * rect->pivot.x;
    x += rect->sizeDelta.x + spacing;
  }
}

void RowLayout::Inspect(engine::Inspector& in) {
  in("spacing", spacing);
}

}  // namespace vornhold
