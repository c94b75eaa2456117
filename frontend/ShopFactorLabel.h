#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vornhold {

// A tower kind's card in the shop tells what its stars have done so far: the
// kind's damage and fire-rate gains from the factors the store holds, kept
// up to date as stars are bought.
class ShopFactorLabel : public engine::Component {
  VH_COMPONENT(ShopFactorLabel)
 public:
  int32_t kind = 1;
  bool slows = false;  // the Ice tower: its damage factor deepens the slow
  engine::Ref<engine::Text> label;

  // "DMG +25% FIRE +33%" for the factors 1.25 and 0.75, "DAMAGE +25%" for
  // 1.25 and 1, "NO BONUS YET" for 1 and 1; "SLOW" for "DMG" when `slows`.
  static engine::Message Describe(float damageFactor, float rateFactor, bool slows);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Update() override;
};

}  // namespace vornhold
