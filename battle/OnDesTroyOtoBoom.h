#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vornhold {

// The splitting enemy: killed by a weapon that marks splits, it releases two
// enemies of `enemy` where it dies, which walk on along its path.
class OnDesTroyOtoBoom : public engine::Component {
  VH_COMPONENT(OnDesTroyOtoBoom)
 public:
  engine::TemplateRef enemy = nullptr;
  int32_t Killed = 0;

  void installEnemy();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDestroy() override;
};

}  // namespace vornhold
