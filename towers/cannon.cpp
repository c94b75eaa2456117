/*
 * Fixes the launch velocity in Start, moves the shell along a parabola in Update, and destroys it
 * once the flight time is exceeded. Damage is dealt in OnDestroy, so destruction by other means
 * also hits, except while the scene is closing.
 */
#include "towers/cannon.h"

#include <cmath>

#include "battle/HealthBar.h"
#include "battle/SceneClosing.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace vornhold {

void cannon::Start() {
  elapse_time = 0;
  vx = (targetPosition.x - startPosition.x + 0.8f) / kFlightSeconds;
  // 3.564 is 9.9 * 0.6 * 0.6, the drop over the flight. For a target at equal height vy is 5.94,
  // which reaches zero at 0.3 s and brings the shell level again at 0.6 s.
  vy = (targetPosition.y - startPosition.y + 3.564f) / kFlightSeconds;
}

// Same formula as Start for a flight of t seconds, which must not be zero. Start overwrites both
// speeds, so a call made before it has no effect.
void cannon::moveparabol(engine::Vec3 start, engine::Vec3 end, float t) {
  vx = (end.x - start.x + 0.8f) / t;
  vy = (end.y - start.y + 9.9f * t * t) / t;
}

void cannon::Update() {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
  const float dt = time().deltaTime;
  const engine::Vec2 step{vx * dt, dt * (vy - 19.8f * elapse_time)};
  const float radians = transform().rotationZ() * 3.14159265358979f / 180.0f;
  // The step is turned by the object's own rotation, so the arc is flown in its local axes.
  const float c = std::cos(radians), s = std::sin(radians);
  transform().SetPosition(transform().position() +
                          engine::Vec3{c * step.x - s * step.y, s * step.x + c * step.y, 0});
  elapse_time += dt;
  if (elapse_time > kFlightSeconds) engine().Destroy(gameObject());
}

void cannon::OnDestroy() {
  if (IsSceneClosing(gameObject())) return;
  enemiesrange.clear();
  for (engine::GameObject* enemy : engine().FindGameObjectsWithTag("nonfly"))
    enemiesrange.emplace_back(enemy);
  const engine::Vec2 here = transform().position().xy();
  for (const engine::Ref<engine::GameObject>& enemy : enemiesrange) {
    // Distance ignores z, and an enemy exactly at the range is spared.
    if (!enemy || (enemy->transform().position().xy() - here).Length() >= range) continue;
    engine::GameObject* bar = enemy->FindChild("HealthBar");
    if (auto* health = bar ? bar->GetComponent<HealthBar>() : nullptr)
      health->currentHealth -= static_cast<float>(damage);
  }
}

void cannon::Inspect(engine::Inspector& in) {
  in("speed", speed);
  in("damage", damage);
  in("range", range);
  in("target", target);
  in("startPosition", startPosition);
  in("targetPosition", targetPosition);
  in("enemiesrange", enemiesrange);
  in("elapse_time", elapse_time);
  in("vx", vx);
  in("vy", vy);
  in("explore", explore);
}

}  // namespace vornhold
