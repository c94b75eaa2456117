/*
 * Drives a gun that turns through a ring of direction sprites and fires at one enemy until it
 * leaves. The trigger handlers maintain enemiesInRange; Update takes the nearest entry when it has
 * no target, fires through Shoot when the interval has passed, and passes a direction to
 * Rotation_gun. Before its first target the gun sweeps by IdleDirection; after that it rests at
 * its last aim. The level in TowerData decides both the bullet and which of the three sprite sets
 * is shown.
 */
#include "towers/ShootEnemies.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "battle/GameManagerBehavior.h"
#include "core/ShopStars.h"
#include "core/SoundManager.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/store/ProgressStore.h"
#include "projectiles/BulletArea.h"
#include "projectiles/BulletBehavior.h"
#include "projectiles/BulletParabol.h"
#include "towers/TowerData.h"

namespace vornhold {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Kinds outside this list keep the getFireRate they already have, since Start then leaves the
// field alone.
bool TakesRateKey(int32_t kind) {
  return kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 8 || kind == 10;
}

void Show(const std::vector<engine::Ref<engine::GameObject>>& sprites, int32_t index, bool shown) {
  if (index < 0 || index >= static_cast<int32_t>(sprites.size())) return;
  if (engine::GameObject* sprite = sprites[static_cast<size_t>(index)].get())
    sprite->SetActive(shown);
}

// Returns false when the shot lacks this projectile component, which lets Shoot try another type
// on the same object.
template <class Projectile>
bool Aim(engine::GameObject& shot, engine::GameObject& enemy, engine::Vec3 from, engine::Vec3 to) {
  auto* projectile = shot.GetComponent<Projectile>();
  if (!projectile) return false;
  projectile->target = &enemy;
  projectile->startPosition = from;
  projectile->targetPosition = to;
  return true;
}

}  // namespace

// Turns the line between tower and enemy into steps of 15 degrees; adding 7.5, half a step, rounds
// to the nearest. An enemy to the right gives a = 180, v = 180 and 187.5 / 15 = 12.5, so 12; one
// straight above gives a = -90, v = 90 and 6. One exactly to the left gives v = 360 and 24, so the
// result runs from 0 to 24 and relies on Rotation_gun to wrap it.
int32_t ShootEnemies::DirectionIndex(engine::Vec3 tower, engine::Vec3 enemy) {
  const double dx = static_cast<double>(tower.x) - enemy.x;
  const double dy = static_cast<double>(tower.y) - enemy.y;
  const double a = std::atan2(dy, dx) * 180.0 / kPi;
  const double v = a >= 0 ? 360.0 - a : -a;
  return static_cast<int32_t>((v + 7.5) * 24.0 / 360.0);
}

// A copy handed out again by the pool comes back as a new tower would, at
// its first level, so its gun sweeps again until it finds a target.
void ShootEnemies::OnEnable() {
  builtAt_ = time().time;
  engaged_ = false;
}

// The range list is empty from construction rather than from Start: a tower
// dropped onto the battlefield hears the enemies already in its range in the
// physics step of its first frame, which runs before Start.
void ShootEnemies::Start() {
  builtAt_ = time().time;
  lastShotTime = static_cast<float>(time().time);
  // Enemies already listed are kept, so the first Update can pick a target from them at once.
  target = nullptr;
  towerData = gameObject().GetComponentInChildren<TowerData>(true);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  if (!towerData) return;
  const TowerLevel& first = towerData->CurrentLevel();
  // Taken once: an upgrade changes the projectile and the gun, not the pace.
  if (TakesRateKey(first.isMachineType))
    getFireRate = first.fireRate * StoredRateFactor(engine().store(), first.isMachineType);
}

// Leaves target as it was when the list holds no live enemy. Update calls this just while there is
// no target, so a closer newcomer does not pull the gun off its present enemy.
void ShootEnemies::ChooseNearest() {
  const engine::Vec2 here = transform().position().xy();
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<engine::GameObject>& enemy : enemiesInRange) {
    if (!enemy) continue;
    const float d = (enemy->transform().position().xy() - here).Length();
    if (d < best) {
      best = d;
      target = enemy;
    }
  }
}

// Depends on nothing but place and time: the position is hashed into a rest direction and a
// starting point in the sweep, so towers on different spots tend to move out of step while a given
// spot repeats its own pattern.
int32_t ShootEnemies::IdleDirection(engine::Vec2 place, double seconds) {
  // Offsets from the rest direction over one sweep, with a short hold at
  // each end.
  static constexpr int32_t kSweep[] = {-3, -3, -2, -1, 0, 1, 2, 3, 3, 3, 2, 1, 0, -1, -2, -3};
  constexpr int32_t kSteps = static_cast<int32_t>(std::size(kSweep));
  // Spots lie on a 0.1 unit grid; the rounding keeps the float's last bits
  // out of the hash.
  const auto x = static_cast<uint32_t>(static_cast<int32_t>(std::lround(place.x * 10)));
  // Going through a signed integer first keeps negative coordinates well defined; the unsigned
  // arithmetic below may then wrap freely.
  const auto y = static_cast<uint32_t>(static_cast<int32_t>(std::lround(place.y * 10)));
  uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0xC2B2AE3Du;
  h ^= h >> 13;
  const auto rest = static_cast<int32_t>(h % kDirections);
  // Higher bits of the hash are used here so that the phase is not tied directly to the rest
  // direction.
  const auto phase = static_cast<int64_t>((h >> 8) % kSteps);
  // Clamping negative time to 0 keeps the table index below from going negative.
  const int64_t step = static_cast<int64_t>(std::floor(std::max(0.0, seconds) / kIdleStepSeconds));
  const int32_t offset = kSweep[(step + phase) % kSteps];
  // A remainder in C++ can be negative, hence the second one: rest 1 with offset -3 gives -2,
  // which becomes kDirections - 2.
  return ((rest + offset) % kDirections + kDirections) % kDirections;
}

bool ShootEnemies::gunShown() const {
  if (!towerData) return false;
  const std::vector<engine::Ref<engine::GameObject>>* sprites = nullptr;
  int32_t last = 0;
  if (towerData->CurrentLevel().levelCurrent == 0) {
    sprites = &stype1;
    last = lastStype1;
  } else if (towerData->currentLevelIndex == 1) {
    sprites = &stype2;
    last = lastStype2;
  } else if (towerData->currentLevelIndex == 2) {
    sprites = &stype3;
    last = lastStype3;
  }
  // A last index that is negative or beyond the set means no sprite can be showing.
  if (!sprites || last < 0 || last >= static_cast<int32_t>(sprites->size())) return false;
  const engine::GameObject* sprite = (*sprites)[static_cast<size_t>(last)].get();
  return sprite && sprite->activeSelf();
}

void ShootEnemies::Update() {
  if (!target) ChooseNearest();
  engine::GameObject* enemy = target.get();
  if (!enemy) {
    // Once the gun has had a target, aim_ is left alone and the gun keeps pointing where it last
    // aimed.
    if (!engaged_) aim_ = IdleDirection(transform().position().xy(), time().time - builtAt_);
    Rotation_gun(aim_);
    return;
  }
  const float now = static_cast<float>(time().time);
  if (getFireRate < now - lastShotTime) {
    if (!(gameManager && gameManager->gameOver)) {
      if (auto* collider = enemy->GetComponent<engine::Collider2D>()) Shoot(*collider);
    }
    // Restarts the wait even if the game is over or the enemy has no collider. With no target the
    // code returns earlier, so a waiting gun stays ready to fire.
    lastShotTime = now;
  }
  engaged_ = true;
  // Runs on frames without a shot as well, so the gun follows its enemy between shots.
  aim_ = DirectionIndex(transform().position(), enemy->transform().position());
  Rotation_gun(aim_);
}

void ShootEnemies::Shoot(engine::Collider2D& targetCollider) {
  if (!towerData || !towerData->CurrentLevel().bullet) return;
  const engine::Template& bullet = *towerData->CurrentLevel().bullet;
  engine::GameObject& enemy = targetCollider.gameObject();
  engine::GameObject& shot = engine().pool().Spawn(bullet);
  const float z = shot.transform().localPosition.z;  // the template's own depth
  const engine::Vec3 from{transform().position().x, transform().position().y, z};
  const engine::Vec3 to{enemy.transform().position().x, enemy.transform().position().y, z};
  // The choice hangs on the exact object name: under another name this tower would rotate its shot
  // and look for BulletBehavior or BulletArea instead of BulletParabol.
  const bool canon = name() == "Tower7_Canon(Clone)";
  if (!canon) {
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
    shot.transform().SetRotationZ(static_cast<float>(degrees));
  }
  shot.transform().SetPosition(from);
  if (canon) {
    Aim<BulletParabol>(shot, enemy, from, to);
  } else if (!Aim<BulletBehavior>(shot, enemy, from, to)) {
    Aim<BulletArea>(shot, enemy, from, to);
  }
  if (shotSound1 && shotSound2 && SoundManager::instance)
    SoundManager::instance->RandomizeSfx({shotSound1, shotSound2});
}

// Shows sprite `number` of the current level's set and hides the last one shown in the other sets,
// so an upgrade changes the gun on the next call. The value -1 hides the gun and leaves the
// remembered index as it is.
void ShootEnemies::Rotation_gun(int32_t number) {
  if (!towerData) return;
  const bool hideOnly = number == -1;
  // Wraps values at or past the end, such as a full turn from DirectionIndex, back into the sprite
  // range.
  const int32_t n = ((number % kDirections) + kDirections) % kDirections;
  if (towerData->CurrentLevel().levelCurrent == 0) {
    Show(stype2, lastStype2, false);
    Show(stype3, lastStype3, false);
    // A gun that keeps its direction stays shown rather than being hidden and shown again.
    if (hideOnly || lastStype1 != n) Show(stype1, lastStype1, false);
    if (!hideOnly) {
      Show(stype1, n, true);
      lastStype1 = n;
    }
  }
  if (towerData->currentLevelIndex == 1) {
    Show(stype1, lastStype1, false);
    Show(stype3, lastStype3, false);
    if (hideOnly || lastStype2 != n) Show(stype2, lastStype2, false);
    if (!hideOnly) {
      Show(stype2, n, true);
      lastStype2 = n;
    }
  }
  if (towerData->currentLevelIndex == 2) {
    Show(stype1, lastStype1, false);
    Show(stype2, lastStype2, false);
    if (hideOnly || lastStype3 != n) Show(stype3, lastStype3, false);
    if (!hideOnly) {
      Show(stype3, n, true);
      lastStype3 = n;
    }
  }
}

void ShootEnemies::OnTriggerEnter2D(engine::Collider2D& other) {
  if (engine::GameObject* enemy = EnemyOf(other))
    EnterRange(enemiesInRange, *enemy, *this, [this](engine::GameObject& e) { OnEnemyDestroy(e); });
}

void ShootEnemies::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject* enemy = EnemyOf(other);
  if (!enemy) return;
  // Dropping the target here makes the next Update choose the nearest of those still in range.
  if (target.id() == enemy->id()) target = nullptr;
  LeaveRange(enemiesInRange, *enemy, *this);
}

void ShootEnemies::OnEnemyDestroy(engine::GameObject& enemy) {
  EraseFromRange(enemiesInRange, enemy);
}

void ShootEnemies::Inspect(engine::Inspector& in) {
  in("stype1", stype1);
  in("stype2", stype2);
  in("stype3", stype3);
  in("enemiesInRange", enemiesInRange);
  in("lastShotTime", lastShotTime);
  in("getFireRate", getFireRate);
  in("towerData", towerData);
  in("lastStype1", lastStype1);
  in("lastStype2", lastStype2);
  in("lastStype3", lastStype3);
  in("gameManager", gameManager);
  in("target", target);
  in("shotSound1", shotSound1);
  in("shotSound2", shotSound2);
  // Worked out from the sprites at the time of the call, with no field behind it to write to.
  in.ReadOnly("gunShown", gunShown());
}

}  // namespace vornhold
