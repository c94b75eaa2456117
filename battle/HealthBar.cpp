/*
 * Scales the bar's x by the share of health left: 25 of 100 on a scale of 0.8 gives 0.2.
 */
#include "battle/HealthBar.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void HealthBar::Start() {
  // Captured once, since Update overwrites this same scale every frame.
  originalScale = transform().localScale.x;
}

void HealthBar::Update() {
  transform().localScale.x = currentHealth / maxHealth * originalScale;
}

void HealthBar::Inspect(engine::Inspector& in) {
  in("maxHealth", maxHealth);
  in("currentHealth", currentHealth);
  in("originalScale", originalScale);
}

}  // namespace vornhold
