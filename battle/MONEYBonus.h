#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// The coin sign that rises where an enemy died and vanishes after 0.3 s.
class MONEYBonus : public engine::Component {
  VH_COMPONENT(MONEYBonus)
 public:
  static constexpr float kLifeSeconds = 0.3f;
  static constexpr float kRiseTarget = 10.5f;  // units above the sign it heads for
  static constexpr float kRiseSpeed = 3.5f;    // units per second

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace vornhold
