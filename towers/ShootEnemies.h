#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "towers/RangeList.h"

namespace engine {
class Collider2D;
}

namespace vornhold {

class GameManagerBehavior;
class TowerData;

// A targeting tower: holds on to one enemy of its range, the nearest when it
// was chosen, fires its level's projectile at it at a fixed interval and
// turns its gun towards it in 24 steps.
class ShootEnemies : public engine::Component {
  VH_COMPONENT(ShootEnemies)
 public:
  static constexpr int kDirections = 24;

  std::vector<engine::Ref<engine::GameObject>> stype1, stype2, stype3;
  RangeList enemiesInRange;
  float lastShotTime = 0;
  float getFireRate = 0;
  engine::Ref<TowerData> towerData;
  int32_t lastStype1 = 0, lastStype2 = 0, lastStype3 = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  engine::Ref<engine::GameObject> target;
  engine::AudioClipRef shotSound1, shotSound2;

  void OnEnemyDestroy(engine::GameObject& enemy);
  void Shoot(engine::Collider2D& targetCollider);
  // Shows direction `number` (modulo 24) of the current level's gun and hides
  // the one last shown in each level; -1 only hides.
  void Rotation_gun(int32_t number);

  // The gun direction for a target: 0 with the target due west of the tower,
  // then clockwise in 15 degree steps (north 6, east 12, south 18); 24 is
  // west again.
  static int32_t DirectionIndex(engine::Vec3 tower, engine::Vec3 enemy);

  // Where an idle gun looks `seconds` after the tower was built, before it
  // ever had a target: a quarter turn to and fro about a rest direction, one
  // step at a time. The rest direction and the sweep's phase follow from the
  // tower's place, so neighbours do not turn in step.
  static int32_t IdleDirection(engine::Vec2 place, double seconds);
  static constexpr double kIdleStepSeconds = 0.2;

  // Whether a gun sprite of the current level is shown.
  bool gunShown() const;

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void ChooseNearest();

  // The gun is always in sight: it sweeps until the first target and then
  // holds its last aim, also across an upgrade, which hides it for a frame.
  // None of this feeds back into targeting or firing.
  double builtAt_ = 0;
  bool engaged_ = false;
  int32_t aim_ = 0;
};

}  // namespace vornhold
