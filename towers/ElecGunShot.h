#pragma once

#include "engine/scene/Component.h"
#include "towers/RangeList.h"

namespace engine {
class Collider2D;
}

namespace vornhold {

class GameManagerBehavior;
class TowerData;

// The electric tower: fires a one-frame bolt at the enemy of its range that is
// closest to the end of its path, chosen afresh every frame. It has no kind
// number, so no shop factor touches it.
class ElecGunShot : public engine::Component {
  VH_COMPONENT(ElecGunShot)
 public:
  RangeList enemiesInRange;
  float lastShotTime = 0;
  float getFireRate = 0;
  engine::Ref<TowerData> towerData;
  engine::Ref<GameManagerBehavior> gameManager;

  void Shoot(engine::Collider2D& targetCollider);
  void OnEnemyDestroy(engine::GameObject& enemy);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace vornhold
