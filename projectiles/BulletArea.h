#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "towers/RangeList.h"

namespace vornhold {

class GameManagerBehavior;

// The Mission tower's missile: flies straight to its aim point and strikes
// every enemy inside its own trigger area there, provided its target still
// lives.
class BulletArea : public engine::Component {
  VH_COMPONENT(BulletArea)
 public:
  RangeList enemiesInRange;
  float speed = 10;
  int32_t damage = 0;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 startPosition{};
  engine::Vec3 targetPosition{};
  float distance = 0;
  float startTime = 0;
  engine::Ref<GameManagerBehavior> gameManager;

  void OnEnemyDestroy(engine::GameObject& enemy);
  engine::Routine BulletEFDestroy();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace vornhold
