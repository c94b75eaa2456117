#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// While a tower is dragged from the palette over a free build spot, its
// range shows as a ring round the spot (what PlaceTower shows for a built
// tower): the radius of the dragged kind's template, as the camera shows it.
// Anywhere else, and once the drag ends, the ring is hidden. It follows the
// drag copy DragHandeler moves and changes nothing of the drag.
class DragRangeRing : public engine::Component {
  VH_COMPONENT(DragRangeRing)
 public:
  // The ring: a UI picture of the range sprite, which is 2.1 radii across.
  engine::Ref<engine::GameObject> ring;
  static constexpr float kSpriteRadii = 2.1f;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;
};

}  // namespace vornhold
