#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// A world button of the two-tower build menu: a tap released on it builds
// tower template 1 on the selected spot (or upgrades the tower there).
class BuildTower2 : public engine::Component {
  VH_COMPONENT(BuildTower2)

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace vornhold
