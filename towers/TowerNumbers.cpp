#include "towers/TowerNumbers.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/ShopStars.h"
#include "engine/locale/Catalogue.h"
#include "engine/store/ProgressStore.h"
#include "projectiles/DamageTable.h"
#include "towers/PulseTower.h"

namespace vornhold {

namespace {

// The factor rows a projectile of this type looks itself up in when it
// strikes; the electric bolt has none and keeps its template's damage.
std::span<const DamageRow> RowsFor(const ProjectileSpec& shot) {
  if (shot.type == "homing") return HomingDamageRows();
  if (shot.type == "area") return AreaDamageRows();
  if (shot.type == "arcing") return ArcingDamageRows();
  return {};
}

}  // namespace

TowerNumbers TowerNumbers::At(const TowerSpec& tower, const TowerCatalog& catalog, int levelIndex,
                              const engine::ProgressStore& store) {
  const size_t l = static_cast<size_t>(std::clamp(levelIndex, 0, 2));
  const TowerLevelSpec& level = tower.levels[l];
  const bool shopKind = tower.kind >= 1 && tower.kind <= 10;
  TowerNumbers n;
  n.range = tower.range;
  // The pace is taken once, from the first level, when the tower is built;
  // the electric tower has no kind and no factor.
  n.interval = tower.levels[0].fireRate * (shopKind ? StoredRateFactor(store, tower.kind) : 1.0f);
  const float damageFactor = shopKind ? StoredDamageFactor(store, tower.kind) : 1.0f;
  if (const ProjectileSpec* shot = catalog.FindProjectile(level.projectile)) {
    int32_t damage = shot->damage;
    // A copy is named after its template with "(Clone)", and that is the
    // name its row is found by.
    RefreshOwnDamage(store, RowsFor(*shot), shot->name + "(Clone)", damage);
    n.damage = static_cast<float>(damage);
  } else if (tower.attack == "SlowEnemies") {
    n.slows = true;
    n.slow = level.SlowSpeed * damageFactor;
  } else {
    n.damage = tower.damage * PulseDamageSteps(tower.kind)[l] * damageFactor;
    // The Toxic tower's pulse slows as it hurts, by the level's own amount.
    if (tower.attack == "AroundNSlowEnemies") n.slow = level.SlowSpeed;
  }
  return n;
}

std::string TowerNumbers::Number(float value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

engine::Message TowerNumbers::Effect() const {
  if (slows) return Slow();
  return engine::Message::Decimal(Number(damage, 1));
}

engine::Message TowerNumbers::Slow() const {
  return engine::Message::Decimal(Number(slow, 2));
}

engine::Message TowerNumbers::Interval() const {
  // TRANSLATORS: seconds between a tower's shots, as short as the panel's "0.3s".
  return engine::Tr("{0}s", engine::Message::Decimal(Number(interval, 2)));
}

engine::Message TowerNumbers::Range() const {
  return engine::Message::Decimal(Number(range, 1));
}

std::string TowerNumbers::EffectText() const {
  return Effect().Render(engine::Catalogue());
}

std::string TowerNumbers::SlowText() const {
  return Slow().Render(engine::Catalogue());
}

std::string TowerNumbers::IntervalText() const {
  return Interval().Render(engine::Catalogue());
}

std::string TowerNumbers::RangeText() const {
  return Range().Render(engine::Catalogue());
}

}  // namespace vornhold
