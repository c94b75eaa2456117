#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vornhold {

class GameManagerBehavior;

// The homing bullet: flies straight to the point where its target stood when
// it was fired and strikes the target wherever it is by then. A bullet still
// flying 0.1 s after its first frame is removed without striking.
class BulletBehavior : public engine::Component {
  VH_COMPONENT(BulletBehavior)
 public:
  float speed = 10;
  int32_t damage = 0;
  engine::Ref<engine::GameObject> target;
  engine::Vec3 startPosition{};
  engine::Vec3 targetPosition{};
  engine::TemplateRef Prefab_BulletDestroy = nullptr;
  engine::TemplateRef Prefab_EnemyDestroy = nullptr;
  float distance = 0;
  float startTime = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  int32_t hit = 0;

  void TurnOffBullet();
  engine::Routine BulletEFDestroy();
  void PlayParticle();

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetSortingOrder(int order);
};

}  // namespace vornhold
