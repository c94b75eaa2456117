/*
 * Takes its target anew from each frame's position, so the sign rises at a steady speed, about
 * 1.05 units before it is destroyed.
 */
#include "battle/MONEYBonus.h"

#include "engine/loop/Engine.h"

namespace vornhold {

void MONEYBonus::OnEnable() {
  Invoke(kLifeSeconds, [this] { engine().Destroy(gameObject()); });
}

void MONEYBonus::Update() {
  const engine::Vec3 here = transform().position();
  const engine::Vec3 target = here + engine::Vec3{0, kRiseTarget, 0};
  transform().SetPosition(engine::Vec3::MoveTowards(here, target, kRiseSpeed * time().deltaTime));
}

}  // namespace vornhold
