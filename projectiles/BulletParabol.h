#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "towers/RangeList.h"

namespace vornhold {

class GameManagerBehavior;

// The Canon tower's shell: an arc that lands on the aim point after 0.4 s and
// strikes every enemy inside its trigger area there, unless its target died
// or the last thing its area saw was an enemy leaving.
class BulletParabol : public engine::Component {
  VH_COMPONENT(BulletParabol)
 public:
  static constexpr float kFlightSeconds = 0.4f;
  static constexpr float kGravity = 19.8f;

  RangeList enemiesInRange;
  float speed = 10;
  int32_t damage = 0;
  engine::Ref<engine::GameObject> target;
  engine::TemplateRef Prefab_EF = nullptr;
  engine::Vec3 startPosition{};
  engine::Vec3 targetPosition{};
  float vx = 0, vy = 0;
  float elapse_time = 0;
  bool isEnemiesDie = false;
  engine::Ref<GameManagerBehavior> gameManager;

  void moveparabol(engine::Vec3 start, engine::Vec3 end, float t);
  void KillEnemies();
  void OnEnemyDestroy(engine::GameObject& enemy);

  void Inspect(engine::Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  engine::Vec3 InOwnAxes(engine::Vec3 step) const;
};

}  // namespace vornhold
