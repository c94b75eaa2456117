#include "battle/MONEYBonus.h"

#include <string>

#include "engine/loop/Engine.h"
#include "engine/render/WorldText.h"

namespace vornhold {

void MONEYBonus::ShowAmount(int32_t paid) {
  if (auto* label = gameObject().GetComponentInChildren<engine::WorldText>(true))
    label->text = "+" + std::to_string(paid);
}

void MONEYBonus::OnEnable() {
  Invoke(kLifeSeconds, [this] { engine().Destroy(gameObject()); });
}

void MONEYBonus::Update() {
  const engine::Vec3 here = transform().position();
  const engine::Vec3 target = here + engine::Vec3{0, kRiseTarget, 0};
  transform().SetPosition(engine::Vec3::MoveTowards(here, target, kRiseSpeed * time().deltaTime));
}

}  // namespace vornhold
