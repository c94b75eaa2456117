#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vornhold {

// The catalogue's towers and their chosen-markers, for the scene to refer to.
class PickGunSelect : public engine::Component {
  VH_COMPONENT(PickGunSelect)
 public:
  std::vector<engine::Ref<engine::GameObject>> Machine;
  std::vector<engine::Ref<engine::GameObject>> selected;

  void Inspect(engine::Inspector& in) override;
};

}  // namespace vornhold
