/*
 * Stretches a bolt over the gap between two points, hits the target and recycles the bolt, all in
 * one Update. Start has to run first: it records the gap, the rect's width and the unstretched x
 * scale that Update combines.
 */
#include "projectiles/BulletElectric.h"

#include <spdlog/spdlog.h>

#include "battle/Damage.h"
#include "battle/GameManagerBehavior.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"

namespace vornhold {

void BulletElectric::Start() {
  // Only x and y are measured, so a difference in depth does not lengthen the bolt.
  distance = (targetPosition.xy() - startPosition.xy()).Length();
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  const engine::RectTransform* rect = gameObject().rectTransform();
  maxSide = rect ? rect->sizeDelta.x : 0;
  originalScale = transform().localScale.x;
  spdlog::debug("{} {}", distance, maxSide);
}

void BulletElectric::Update() {
  // Three rect widths count as the unstretched length: with maxSide 2 and originalScale 1, a
  // distance of 6 gives scale 1 and 12 gives 2.
  transform().localScale.x = originalScale * distance / (maxSide * 3);
  spdlog::debug("{}", transform().localScale.x);
  if (engine::GameObject* enemy = target.get())
    Hit(*enemy, static_cast<float>(damage), kElectricBolt);
  engine().pool().Recycle(gameObject());
}

void BulletElectric::Inspect(engine::Inspector& in) {
  in("speed", speed);
  in("damage", damage);
  in("target", target);
  in("startPosition", startPosition);
  in("targetPosition", targetPosition);
  in("distance", distance);
  in("maxSide", maxSide);
  in("originalScale", originalScale);
  in("gameManager", gameManager);
}

}  // namespace vornhold
