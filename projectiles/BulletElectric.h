#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace vornhold {

class GameManagerBehavior;

// The electric tower's bolt: lives one frame, stretched from the tower to its
// target, and strikes the target once.
class BulletElectric : public engine::Component {
  VH_COMPONENT(BulletElectric)
 public:
  float speed = 10;
  int32_t damage = 0;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 startPosition{};
  engine::Vec3 targetPosition{};
  float distance = 0;
  float maxSide = 0;
  float originalScale = 0;
  engine::Ref<GameManagerBehavior> gameManager;

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vornhold
