#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace vornhold {

// A dismiss surface: a tap released on its collider closes the control panel.
class DelPrefab : public engine::Component {
  VH_COMPONENT(DelPrefab)
 public:
  engine::Vec2 posOut{};

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace vornhold
