#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vornhold {

// The money sign that rises where an enemy died and vanishes after 0.3 s.
class MONEYBonus : public engine::Component {
  VH_COMPONENT(MONEYBonus)
 public:
  static constexpr float kLifeSeconds = 0.3f;
  static constexpr float kRiseTarget = 10.5f;  // units above the sign it heads for
  static constexpr float kRiseSpeed = 3.5f;    // units per second

  // Writes what the kill paid ("+5") into the sign's world text, if it has one.
  void ShowAmount(int32_t paid);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace vornhold
