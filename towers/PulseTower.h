#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "towers/RangeList.h"

namespace vornhold {

class GameManagerBehavior;
class TowerData;

// The steps of an aura kind's pulse damage at level index 0, 1 and 2: the
// Voltage and Tesla towers 1, 1.4, 1.8, the Toxic tower 1, 1.35, 1.7; the Ice
// tower deals none, so its steps stay 1.
std::array<float, 3> PulseDamageSteps(int kind);

// What the aura towers share: a range list, a pulse timer whose interval is
// fixed when the tower is created, and the effect that loops while enemies
// are inside. Each kind says what one pulse does.
class PulseTower : public engine::Component {
 public:
  RangeList enemiesInRange;
  engine::Ref<engine::ParticleSystem> ParticleEF;
  float lastShotTime = 0;
  float getFireRate = 0;
  engine::Ref<TowerData> towerData;
  float damage = 0;
  float damageAttack = 0;
  engine::Ref<GameManagerBehavior> gameManager;
  // Played from the start at every pulse that reached an enemy, so each
  // slow or hit is seen where it happens; the level designer may leave it
  // empty.
  engine::Ref<engine::ParticleSystem> pulseEffect;
  int32_t pulsesShown = 0;

  void OnEnemyDestroy(engine::GameObject& enemy);

  void Inspect(engine::Inspector& in) override;

 protected:
  // `kind` picks the store keys; the level factors scale the pulse damage at
  // level index 1 and 2.
  PulseTower(int kind, float secondFactor, float thirdFactor)
      : kind_(kind), secondFactor_(secondFactor), thirdFactor_(thirdFactor) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // One pulse over the range list, after `damageAttack` was worked out;
  // whether it reached any enemy.
  virtual bool Pulse() = 0;
  virtual void Entered(engine::GameObject& /*enemy*/) {}
  virtual void Left(engine::GameObject& /*enemy*/) {}
  // The Ice tower computes no damage.
  virtual bool dealsDamage() const { return true; }

  bool gameIsOver() const;
  // Strikes every enemy in range with `damageAttack` as an aura does; whether
  // there was any.
  bool StrikeEveryEnemyInRange();
  const std::string& damageKey() const { return damageKey_; }

 private:
  void ShowEffect();
  void ShowPulse();

  int kind_;
  float secondFactor_, thirdFactor_;
  std::string damageKey_;
};

}  // namespace vornhold
