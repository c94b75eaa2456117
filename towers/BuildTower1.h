#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// A world button of the two-tower build menu: a tap released on it builds
// tower template 0 on the selected spot (or upgrades the tower there).
class BuildTower1 : public engine::Component {
  VH_COMPONENT(BuildTower1)

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace vornhold
