#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace engine {
class Inspector;
}

namespace vornhold {

// One level of a tower as the designer fills it in the tower template. The
// records are template data: nothing changes them while the game runs.
struct TowerLevel {
  int32_t cost = 0;
  int32_t sell = 0;
  engine::Ref<engine::GameObject> visualization;
  engine::TemplateRef bullet = nullptr;
  float fireRate = 1;
  float SlowSpeed = 0;
  int32_t levelCurrent = 0;
  int32_t isMachineType = 0;

  // Levels are found in their list by value, so every field takes part.
  bool operator==(const TowerLevel&) const = default;
  void Inspect(engine::Inspector& in);
};

}  // namespace vornhold
