/*
 * Moves a bullet from startPosition to targetPosition by elapsed time and, on arrival, hits the
 * target, spawns the impact effect and recycles the bullet. Update also queues TurnOffBullet,
 * which takes back a bullet that is still on its way. Both paths end in the pool, so each checks
 * that the object is still active first. The positions must be set before Start, which measures
 * the distance between them.
 */
#include "projectiles/BulletBehavior.h"

#include "battle/Damage.h"
#include "battle/GameManagerBehavior.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/DamageTable.h"
#include "projectiles/FlightPath.h"

namespace vornhold {

void BulletBehavior::Start() {
  startTime = static_cast<float>(time().time);
  distance = engine::Vec3::Distance(targetPosition, startPosition);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  hit = 0;
}

void BulletBehavior::Update() {
  const float now = static_cast<float>(time().time);
  transform().SetPosition(
      FlightPoint(startPosition, targetPosition, now - startTime, speed, distance));
  const bool arrived = transform().position() == targetPosition;
  // The counter limits the strike, the damage refresh and the effect to a single arrival, even if
  // Update runs again at the target point.
  if (arrived && hit == 0) {
    // A target that is gone takes no hit, but the effect below still plays, at targetPosition.
    if (engine::GameObject* enemy = target.get()) {
      RefreshOwnDamage(engine().store(), HomingDamageRows(), name(), damage);
      Hit(*enemy, static_cast<float>(damage), kHomingBullet);
    }
    ++hit;
    if (Prefab_BulletDestroy) {
      engine::GameObject& effect = engine().pool().Spawn(*Prefab_BulletDestroy);
      // A target killed by this very hit is still there until the frame ends.
      effect.transform().SetPosition(target ? target->transform().position() : targetPosition);
    }
    if (gameObject().activeInHierarchy()) engine().pool().Recycle(gameObject());
  }
  // Sorts at 9 in flight and drops to -20 at the target point, the same order TurnOffBullet leaves
  // behind.
  SetSortingOrder(transform().position() == targetPosition ? -20 : 9);
  // Asked again every frame; the first of these calls, 0.1 s after the first
  // frame, is the one that takes a bullet that has not arrived.
  Invoke(0.1, [this] { TurnOffBullet(); });
}

// Several queued calls can reach the same bullet; once it is inactive, the rest do nothing. At
// speed 10, 0.1 s is worth about 1 unit of flight, so longer paths need a higher speed to strike.
void BulletBehavior::TurnOffBullet() {
  if (!gameObject().activeInHierarchy()) return;
  engine().pool().Recycle(gameObject());
  SetSortingOrder(-20);
}

// Tests the position only after the frame has ended; a bullet still in flight is left alone.
engine::Routine BulletBehavior::BulletEFDestroy() {
  co_await engine::EndOfFrame{};
  if (transform().position() == targetPosition) engine().pool().Recycle(gameObject());
}

void BulletBehavior::PlayParticle() {
  if (!Prefab_BulletDestroy) return;
  engine::GameObject& effect = engine().pool().Spawn(*Prefab_BulletDestroy);
  effect.transform().SetPosition(targetPosition);
  auto* particles = effect.GetComponentInChildren<engine::ParticleSystem>();
  // Only an effect whose particles already report stopped goes back at once; one still playing, or
  // without a particle system, stays out.
  if (particles && particles->isStopped()) engine().pool().Recycle(effect);
}

void BulletBehavior::SetSortingOrder(int order) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}

void BulletBehavior::Inspect(engine::Inspector& in) {
  in("speed", speed);
  in("damage", damage);
  in("target", target);
  in("startPosition", startPosition);
  in("targetPosition", targetPosition);
  in("Prefab_BulletDestroy", Prefab_BulletDestroy);
  in("Prefab_EnemyDestroy", Prefab_EnemyDestroy);
  in("distance", distance);
  in("startTime", startTime);
  in("gameManager", gameManager);
  in("hit", hit);
}

}  // namespace vornhold
