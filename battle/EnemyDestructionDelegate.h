#pragma once

#include "battle/EnemyDelegate.h"
#include "engine/scene/Component.h"

namespace vornhold {

// Tells whoever holds the enemy in a range list that the enemy is gone, at
// the moment its destruction completes.
class EnemyDestructionDelegate : public engine::Component {
  VH_COMPONENT(EnemyDestructionDelegate)
 public:
  EnemyDelegate enemyDelegate;

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnDestroy() override;
};

}  // namespace vornhold
