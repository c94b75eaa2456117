#include "towers/PulseTower.h"

#include "battle/Damage.h"
#include "battle/GameManagerBehavior.h"
#include "core/ShopStars.h"
#include "core/StoreKeys.h"
#include "engine/anim/Animator.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "towers/TowerData.h"

namespace vornhold {

std::array<float, 3> PulseDamageSteps(int kind) {
  switch (kind) {
    case 4:
    case 9:
      return {1, 1.4f, 1.8f};
    case 6:
      return {1, 1.35f, 1.7f};
    default:
      return {1, 1, 1};
  }
}

void PulseTower::Awake() {
  ParticleEF = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
  damageKey_ = keys::MachineDamageKey(kind_);
}

// As with the targeting towers, the range list starts empty with the copy so
// that enemies reported before Start are kept.
void PulseTower::Start() {
  lastShotTime = static_cast<float>(time().time);
  towerData = gameObject().GetComponentInChildren<TowerData>(true);
  if (engine::GameObject* manager = engine().Find("GameManager"))
    gameManager = manager->GetComponent<GameManagerBehavior>();
  if (towerData && !towerData->levels.empty())
    getFireRate = towerData->levels[0].fireRate * StoredRateFactor(engine().store(), kind_);
}

bool PulseTower::gameIsOver() const {
  return gameManager && gameManager->gameOver;
}

void PulseTower::Update() {
  const float now = static_cast<float>(time().time);
  if (getFireRate < now - lastShotTime) {
    if (dealsDamage() && towerData) {
      // The shop's factor is read at every pulse, so a purchase shows at once.
      const float m = DamageFactorFromStore(engine().store().GetFloat(damageKey_));
      switch (towerData->currentLevelIndex) {
        case 0:
          damageAttack = damage * m;
          break;
        case 1:
          damageAttack = damage * secondFactor_ * m;
          break;
        case 2:
          damageAttack = damage * thirdFactor_ * m;
          break;
        default:
          break;
      }
    }
    if (Pulse()) ShowPulse();
    lastShotTime = now;
  }
  ShowEffect();
}

void PulseTower::ShowEffect() {
  engine::Animator* animator = nullptr;
  if (towerData) {
    if (engine::GameObject* visual = towerData->CurrentLevel().visualization.get())
      animator = visual->GetComponent<engine::Animator>();
  }
  if (!enemiesInRange.empty()) {
    if (animator) animator->SetTrigger("Shot");
    return;
  }
  // Looping off lets the running cycle finish instead of cutting it.
  if (ParticleEF) ParticleEF->loop = false;
  if (animator) animator->SetBool("Shot", false);
}

void PulseTower::ShowPulse() {
  engine::ParticleSystem* effect = pulseEffect.get();
  if (!effect) return;
  // From the start: a pulse that comes while the last one still shows
  // begins a new wave rather than carrying the old one on.
  effect->Stop();
  effect->Play();
  ++pulsesShown;
}

void PulseTower::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* enemy = EnemyOf(other);
  if (!enemy) return;
  if (ParticleEF) {
    ParticleEF->loop = true;
    ParticleEF->Play();
  }
  EnterRange(enemiesInRange, *enemy, *this, [this](engine::GameObject& e) { OnEnemyDestroy(e); });
  // The enemy is already listed when this hook runs; on the way out it is already off the list
  // when Left runs.
  Entered(*enemy);
}

void PulseTower::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject* enemy = EnemyOf(other);
  if (!enemy) return;
  LeaveRange(enemiesInRange, *enemy, *this);
  Left(*enemy);
}

// Left is not called here, so an enemy destroyed inside gets no leave effect.
void PulseTower::OnEnemyDestroy(engine::GameObject& enemy) {
  EraseFromRange(enemiesInRange, enemy);
}

void PulseTower::Inspect(engine::Inspector& in) {
  in("enemiesInRange", enemiesInRange);
  in("ParticleEF", ParticleEF);
  in("lastShotTime", lastShotTime);
  in("getFireRate", getFireRate);
  in("towerData", towerData);
  in("damage", damage);
  in("damageAttack", damageAttack);
  in("gameManager", gameManager);
  in("pulseEffect", pulseEffect);
  in.ReadOnly("pulsesShown", pulsesShown);
}

bool PulseTower::StrikeEveryEnemyInRange() {
  // Kills are destroyed at the end of the frame, so the list holds still
  // while it is walked; the copy guards against handlers that change it.
  const RangeList struck = enemiesInRange;
  bool hit = false;
  for (const engine::Ref<engine::GameObject>& enemy : struck) {
    if (!enemy) continue;
    Hit(*enemy, damageAttack, kAura);
    hit = true;
  }
  return hit;
}

}  // namespace vornhold
