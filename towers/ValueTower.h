#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vornhold {

// Carried by the drag copy of a palette entry: which tower template it builds
// and the two highlights DragHandeler switches while it moves.
class ValueTower : public engine::Component {
  VH_COMPONENT(ValueTower)
 public:
  int32_t valueTower = 0;
  engine::Ref<engine::GameObject> sideBlue;
  engine::Ref<engine::GameObject> sideRed;

  void Inspect(engine::Inspector& in) override;
};

}  // namespace vornhold
