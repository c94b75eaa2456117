#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// A marker the scenes carry; it has no fields and does nothing.
class Video : public engine::Component {
  VH_COMPONENT(Video)
};

}  // namespace vornhold
