#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace vornhold {

class GameManagerBehavior;

// Shows `tower` exactly while the level money reaches `valueGun`: the
// palette's "you can afford this" look.
class UpdateGun : public engine::Component {
  VH_COMPONENT(UpdateGun)
 public:
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::GameObject> tower;
  int32_t valueGun = 0;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
