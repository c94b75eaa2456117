#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Stacks the active children of its object from its top edge down, in
// sibling order, and makes its own height fit them, so a scroll view's
// content whose rows are added at run time (the achievements page) scrolls
// over exactly its rows.
class ColumnLayout : public engine::Component {
  VH_COMPONENT(ColumnLayout)
 public:
  float spacing = 12;  // canvas units between rows
  float padding = 12;  // above the first row and below the last

  // Places the rows now; it also runs every frame.
  void Arrange();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override { Arrange(); }
  void Update() override { Arrange(); }
};

}  // namespace vornhold
