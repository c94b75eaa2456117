#pragma once

#include "engine/scene/Component.h"

namespace vornhold {

// The bar over an enemy: its width follows the remaining health.
class HealthBar : public engine::Component {
  VH_COMPONENT(HealthBar)
 public:
  float maxHealth = 100;
  float currentHealth = 100;
  float originalScale = 0;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
