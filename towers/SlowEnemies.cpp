#include "towers/SlowEnemies.h"

#include "battle/MoveEnemy.h"
#include "core/ShopStars.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "towers/TowerData.h"

namespace vornhold {

namespace {

constexpr float kSpeedSlack = 1e-5f;

}  // namespace

bool SlowEnemies::Pulse() {
  if (!towerData) return false;
  bool slowed = false;
  for (const engine::Ref<engine::GameObject>& enemy : enemiesInRange) {
    auto* move = enemy ? enemy->GetComponent<MoveEnemy>() : nullptr;
    if (!move) continue;
    slowed = true;
    // Taken from the current level each pulse, so an upgrade deepens the
    // slow from the next pulse on.
    const float factor = DamageFactorFromStore(engine().store().GetFloat(damageKey()));
    move->speed = move->speedDefault - towerData->CurrentLevel().SlowSpeed * factor;
  }
  return slowed;
}

// The slow is given back on the way out as the pulse took it, with the
// shop's factor (without it, a factor above 1 left a little of the slow on
// the enemy for good), but never past the enemy's own speed: an enemy
// leaving two overlapping Ice towers gets both slows back from one, and must
// not come out faster than it walks.
void SlowEnemies::Left(engine::GameObject& enemy) {
  auto* move = enemy.GetComponent<MoveEnemy>();
  if (!move || !towerData) return;
  const float factor = engine().store().GetFloat(damageKey());
  const float back = move->speed + towerData->CurrentLevel().SlowSpeed * factor;
  // Taking the slow off and putting it back may round a hair short of the
  // enemy's own speed; that is its own speed.
  move->speed = back >= move->speedDefault * (1 - kSpeedSlack) ? move->speedDefault : back;
}

// A tower that goes (sold, or its scene closing) sends no leave notices: the
// enemies inside are let go as if they had walked out.
void SlowEnemies::OnDisable() {
  const RangeList held = enemiesInRange;
  for (const engine::Ref<engine::GameObject>& ref : held) {
    engine::GameObject* enemy = ref.get();
    if (!enemy || enemy->pendingDestroy()) continue;
    LeaveRange(enemiesInRange, *enemy, *this);
    Left(*enemy);
  }
}

void SlowEnemies::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("slowParticle", ParticleEF);
  in("lastShotTime", lastShotTime);
  in("getFireRate", getFireRate);
  in("towerData", towerData);
  in("pulseEffect", pulseEffect);
  in.ReadOnly("pulsesShown", pulsesShown);
}

}  // namespace vornhold
