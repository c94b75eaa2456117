#include "battle/MONEYBonus.h"

#include <string>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace vornhold {

void MONEYBonus::ShowAmount(int32_t paid) {
  from_ = transform().position();
  const double now = time().time;
  for (MONEYBonus* other : engine().FindObjectsOfType<MONEYBonus>()) {
    if (other == this || other->merged || other->amount <= 0) continue;
    if (now - other->bornAt_ > kTogetherSeconds) continue;
    const engine::Vec2 apart = (other->from_ - from_).xy();
    if (apart.Length() > kTogetherUnits) continue;
    other->amount += paid;
    other->Write();
    merged = true;
    ShowLook(false);
    return;
  }
  amount += paid;
  Write();
}

void MONEYBonus::Write() {
  if (auto* label = gameObject().GetComponentInChildren<engine::WorldText>(true))
    label->text = "+" + std::to_string(amount);
}

void MONEYBonus::ShowLook(bool shown) {
  std::vector<engine::SpriteRenderer*> looks;
  gameObject().GetComponentsInChildren(looks, true);
  for (engine::SpriteRenderer* look : looks) look->SetEnabled(shown);
  if (!shown)
    if (auto* label = gameObject().GetComponentInChildren<engine::WorldText>(true))
      label->text.clear();
}

void MONEYBonus::OnEnable() {
  // A sign handed out again by a pool starts over.
  amount = 0;
  merged = false;
  bornAt_ = time().time;
  ShowLook(true);
  Invoke(kLifeSeconds, [this] { engine().Destroy(gameObject()); });
}

void MONEYBonus::Update() {
  const engine::Vec3 here = transform().position();
  const engine::Vec3 target = here + engine::Vec3{0, kRiseTarget, 0};
  transform().SetPosition(engine::Vec3::MoveTowards(here, target, kRiseSpeed * time().deltaTime));
}

void MONEYBonus::Inspect(engine::Inspector& in) {
  in("amount", amount);
  in("merged", merged);
}

}  // namespace vornhold
