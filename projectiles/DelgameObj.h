#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// Offers a routine that hands its object back to the pool once the frame is
// over; an animation event or a script starts it.
class DelgameObj : public engine::Component {
  VH_COMPONENT(DelgameObj)
 public:
  engine::Routine DestroyLOL();
};

}  // namespace vornhold
