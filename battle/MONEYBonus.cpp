/*
 * Draws the money a kill paid as a rising sign, and folds kills close together into one. A sign
 * must be enabled, then placed, then given ShowAmount, since OnEnable clears the amount and
 * ShowAmount takes the current position as the sign's birthplace. Update only lifts the sign until
 * its timer destroys it.
 */
#include "battle/MONEYBonus.h"

#include <cmath>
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
  const std::vector<MONEYBonus*> signs = engine().FindObjectsOfType<MONEYBonus>();
  for (MONEYBonus* other : signs) {
    if (other == this || other->merged || other->amount <= 0) continue;
    if (now - other->bornAt_ > kTogetherSeconds) continue;
    // Birthplaces are compared, since the older sign has already been rising.
    const engine::Vec2 apart = (other->from_ - from_).xy();
    if (apart.Length() > kTogetherUnits) continue;
    // Kills paying 5 and 10, 0.1 s and 1 unit apart, leave one "+15". The older sign keeps its
    // birth time, so the window does not stretch with each kill added.
    other->amount += paid;
    other->Write();
    merged = true;
    ShowLook(false);
    return;
  }
  amount += paid;
  Write();
  StandAside(signs);
}

float MONEYBonus::LookX() const {
  return look ? look->transform().localPosition.x : 0;
}

void MONEYBonus::StandAside(const std::vector<MONEYBonus*>& signs) {
  if (!look) return;
  const engine::Vec3 here = transform().position();
  const auto covers = [&](float x) {
    for (const MONEYBonus* other : signs) {
      if (other == this || other->merged || other->amount <= 0) continue;
      const engine::Vec3 there = other->transform().position();
      if (std::fabs(there.y - here.y) < kSignHeight &&
          std::fabs(there.x + other->LookX() - (here.x + x)) < kSignWidth)
        return true;
    }
    return false;
  };
  // With an earlier sign 0.4 to the right at this height, 0 and 1.3 are both too near it, and
  // -1.3, being 1.7 away, is taken. If all five places are covered the look stays put.
  for (const float x : {0.0f, kSignWidth, -kSignWidth, 2 * kSignWidth, -2 * kSignWidth})
    if (!covers(x)) {
      look->transform().localPosition.x = x;
      return;
    }
}

void MONEYBonus::Write() {
  if (auto* label = gameObject().GetComponentInChildren<engine::WorldText>(true))
    label->text = "+" + std::to_string(amount);
}

// Switches off the drawing and not the object, so a merged sign's timer still runs out. Showing
// does not bring the text back; Write does.
void MONEYBonus::ShowLook(bool shown) {
  std::vector<engine::SpriteRenderer*> pictures;
  gameObject().GetComponentsInChildren(pictures, true);
  for (engine::SpriteRenderer* picture : pictures) picture->SetEnabled(shown);
  if (!shown)
    if (auto* label = gameObject().GetComponentInChildren<engine::WorldText>(true))
      label->text.clear();
}

void MONEYBonus::OnEnable() {
  // A sign handed out again by a pool starts over.
  amount = 0;
  merged = false;
  if (look) look->transform().localPosition.x = 0;
  bornAt_ = time().time;
  ShowLook(true);
  Invoke(kLifeSeconds, [this] { engine().Destroy(gameObject()); });
}

void MONEYBonus::Update() {
  const engine::Vec3 here = transform().position();
  // The target moves up with the sign, so it is not reached: in 0.3 s the sign climbs about 1
  // unit.
  const engine::Vec3 target = here + engine::Vec3{0, kRiseTarget, 0};
  transform().SetPosition(engine::Vec3::MoveTowards(here, target, kRiseSpeed * time().deltaTime));
}

void MONEYBonus::Inspect(engine::Inspector& in) {
  in("look", look);
  in("amount", amount);
  in("merged", merged);
}

}  // namespace vornhold
