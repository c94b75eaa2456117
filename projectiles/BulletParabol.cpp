/*
 * Carries a shell along an arc of fixed duration, then strikes the enemies in its trigger area and
 * spawns a blast. Start derives the launch velocity and scales the damage, Update adds up the
 * motion frame by frame, and KillEnemies deals the hits. The trigger callbacks feed that ending
 * through enemiesInRange and through isEnemiesDie, which skips the strike while set.
 */
#include "projectiles/BulletParabol.h"

#include <cmath>

#include "battle/Damage.h"
#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "projectiles/DamageTable.h"

namespace vornhold {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// The shell moves in its own axes, which only its rotation turns (a scaled
// shell does not fly further).
engine::Vec3 BulletParabol::InOwnAxes(engine::Vec3 step) const {
  // A plain 2D rotation from degrees: at 90, a step of (1, 0) becomes (0, 1). z passes through
  // unchanged.
  const float radians = transform().rotationZ() * kPi / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * step.x - s * step.y, s * step.x + c * step.y, step.z};
}

void BulletParabol::Start() {
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  // 1.584 = 9.9 x 0.4 x 0.4: the rise that a fall under 19.8 units/s^2 takes
  // back by the time the shell lands.
  vx = (targetPosition.x - startPosition.x) / kFlightSeconds;
  // For a target level with the start this is 1.584 / 0.4 = 3.96 units/s upward, half of the 19.8
  // x 0.4 = 7.92 that gravity takes off during the flight.
  vy = (targetPosition.y - startPosition.y + 1.584f) / kFlightSeconds;
  // Scaled once at launch, and KillEnemies uses the stored result.
  RefreshOwnDamage(engine().store(), ArcingDamageRows(), name(), damage);
}

// The launch formula of Start for a chosen flight time: t = 0.4 gives the same 1.584 of extra
// rise. t is a divisor and must not be 0.
void BulletParabol::moveparabol(engine::Vec3 start, engine::Vec3 end, float t) {
  vx = (end.x - start.x) / t;
  vy = (end.y - start.y + 9.9f * t * t) / t;
}

void BulletParabol::Update() {
  const float dt = time().deltaTime;
  const float t = elapse_time;
  // Gravity uses the flight time from before this frame, so the first step moves at the full
  // launch speed.
  const engine::Vec3 step{vx * dt, dt * (vy - kGravity * t), 0};
  transform().SetPosition(transform().position() + InOwnAxes(step));
  elapse_time = t + dt;
  // The flight ends by time, not by position, so the landing point depends on the velocities set
  // in Start.
  if (elapse_time > kFlightSeconds) {
    if (!isEnemiesDie) KillEnemies();
    engine().pool().Recycle(gameObject());
    // The blast appears whether or not anyone was struck.
    if (Prefab_EF) {
      engine::GameObject& blast = engine().pool().Spawn(*Prefab_EF);
      blast.transform().SetPosition(transform().position());
    }
  }
}

void BulletParabol::KillEnemies() {
  if (!target) return;
  // Copied because OnEnemyDestroy may shrink enemiesInRange while the hits are dealt.
  const RangeList struck = enemiesInRange;
  for (const engine::Ref<engine::GameObject>& enemy : struck)
    if (enemy) Hit(*enemy, static_cast<float>(damage), kArcingShell);
  engine().pool().Recycle(gameObject());
}

void BulletParabol::OnTriggerEnter2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other)) {
    EnterRange(enemiesInRange, *enemy, *this, [this](engine::GameObject& e) { OnEnemyDestroy(e); });
    isEnemiesDie = false;
  }
}

void BulletParabol::OnTriggerExit2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other)) {
    LeaveRange(enemiesInRange, *enemy, *this);
    // The flag follows the latest event, not the list: it is set even if other enemies remain
    // inside, until the next entry clears it.
    isEnemiesDie = true;
  }
}

void BulletParabol::OnEnemyDestroy(engine::GameObject& enemy) {
  EraseFromRange(enemiesInRange, enemy);
}

void BulletParabol::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("speed", speed);
  in("damage", damage);
  in("target", target);
  in("Prefab_EF", Prefab_EF);
  in("startPosition", startPosition);
  in("targetPosition", targetPosition);
  in("vx", vx);
  in("vy", vy);
  in("elapse_time", elapse_time);
  in("isEnemiesDie", isEnemiesDie);
  in("gameManager", gameManager);
}

}  // namespace vornhold
