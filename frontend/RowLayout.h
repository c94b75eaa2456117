#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Packs the active children of its object into a centred row, left to right
// in sibling order, so a bar whose entries are shown and hidden one by one
// (the loadout bar) never shows gaps.
class RowLayout : public engine::Component {
  VH_COMPONENT(RowLayout)
 public:
  float spacing = 12;  // canvas units between neighbours

  // Places the children now; it also runs every frame.
  void Arrange();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override { Arrange(); }
  void Update() override { Arrange(); }
};

}  // namespace vornhold
