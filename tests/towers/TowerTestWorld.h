#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/GameManagerBehavior.h"
#include "battle/HealthBar.h"
#include "battle/MoveEnemy.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"
#include "towers/TowerData.h"

namespace towers_test {

// A battlefield without a level: the level state, a main camera, the shop's
// factors at 1.0, and enemies and towers put down by hand. Enemies stand
// still unless given a path and a speed.
class TowerTestWorld {
 public:
  TowerTestWorld();
  ~TowerTestWorld();

  engine::GameObject& Enemy(engine::Vec2 at, float health = 100,
                            const std::string& kind = "1Enemy");
  // Gives an enemy a straight path from where it stands to `goal`.
  void Walk(engine::GameObject& enemy, engine::Vec2 goal, float speed);
  static vornhold::HealthBar& Health(engine::GameObject& enemy);
  static vornhold::MoveEnemy& Move(engine::GameObject& enemy) {
    return *enemy.GetComponent<vornhold::MoveEnemy>();
  }

  // A tower copy with its trigger range and three levels of `fireRate`,
  // kind `kind`, made from a template so that its fields are set before it
  // wakes; `Attack` comes after TowerData, as in the game's templates.
  // `setup` fills in the attack's designer fields.
  template <class Attack>
  Attack& Tower(engine::Vec2 at, float range, int kind, float fireRate = 1,
                std::vector<engine::TemplateRef> bullets = {},
                std::function<void(Attack&)> setup = {}) {
    const std::string name = "TestTower" + std::to_string(++towers_);
    const auto& tpl = engine.templates().Add(name, [=, this](engine::GameObject& root) {
      AddTowerData(root, range, kind, fireRate, bullets);
      auto& attack = root.AddComponent<Attack>();
      if (setup) setup(attack);
    });
    engine::GameObject& copy = engine.Instantiate(tpl, engine::Vec3{at.x, at.y, 0}, {});
    return *copy.GetComponent<Attack>();
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick();
  }
  // Runs frames until `seconds` of game time have passed.
  void Run(double seconds);
  double now() const { return engine.time().time; }

  std::vector<std::string> log;
  engine::ProgressStore store;
  engine::Engine engine;
  vornhold::GameManagerBehavior* gm = nullptr;

 private:
  int towers_ = 0;
  void AddTowerData(engine::GameObject& root, float range, int kind, float fireRate,
                    const std::vector<engine::TemplateRef>& bullets);
};

}  // namespace towers_test
