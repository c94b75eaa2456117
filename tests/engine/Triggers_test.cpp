/*
 * Runs a tower and an enemy in a complete engine and reads the outcome from a log that their Probe
 * components write. Each test moves, destroys or deactivates the enemy and lets the engine tick,
 * since the trigger hooks are reported during a tick. Most checks look only at the Enter and Exit
 * lines, and one compares the full log to fix the order of the lifecycle hooks.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/Probe.h"

namespace {

using engine::GameObject;
using testing_support::Probe;

// A tower's range area and an enemy walking through it, with the hooks logged.
class Triggers : public ::testing::Test {
 protected:
  // Built from templates, as the content layer builds them: fields are set
  // before the components wake.
  Triggers() {
    const auto& tower = engine.templates().Add("Tower", [this](GameObject& root) {
      root.AddComponent<Probe>(log, "tower");
      auto& range = root.AddComponent<engine::CircleCollider2D>();
      range.isTrigger = true;
      // With the enemy's radius of 0.5, the two touch at a distance of 2.5.
      range.radius = 2;
    });
    const auto& walker = engine.templates().Add("Enemy", [this](GameObject& root) {
      root.AddComponent<Probe>(log, "enemy");
      root.AddComponent<engine::Rigidbody2D>();
      root.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    });
    engine.Instantiate(tower);
    // Starts 5 units away, outside the range, so a test begins without contact.
    enemy = &engine.Instantiate(walker, {-5, 0, 0}, {});
  }
  void WalkTo(float x) {
    enemy->transform().localPosition.x = x;
    engine.Tick();
  }
  // The probes also log updates and lifecycle hooks, so those lines are filtered out here.
  std::vector<std::string> TriggerLog() const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.find("Enter") != std::string::npos || l.find("Exit") != std::string::npos)
        out.push_back(l);
    return out;
  }

  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  engine::Engine engine;
  GameObject* enemy = nullptr;
};

TEST_F(Triggers, EnterAndLeaveReachBothObjectsTouchingCounts) {
  engine.Tick();
  EXPECT_TRUE(TriggerLog().empty());
  WalkTo(-2.5f);  // exactly the sum of the radii
  EXPECT_EQ(TriggerLog(),
            (std::vector<std::string>{"tower.Enter:Enemy(Clone)", "enemy.Enter:Tower(Clone)"}));
  log.clear();
  WalkTo(0);
  EXPECT_TRUE(TriggerLog().empty()) << "no second enter while inside";
  // Just past the touching distance of 2.5, so the contact ends.
  WalkTo(2.6f);
  EXPECT_EQ(TriggerLog(),
            (std::vector<std::string>{"tower.Exit:Enemy(Clone)", "enemy.Exit:Tower(Clone)"}));
}

TEST_F(Triggers, DestroyedInsideTheAreaLeavesWithoutANotice) {
  WalkTo(0);
  log.clear();
  engine.Destroy(*enemy);
  engine.RunTicks(3);
  EXPECT_TRUE(TriggerLog().empty());
  // Destruction is deferred: the enemy still gets its Update in the first tick and is then
  // disabled and destroyed. The other two ticks update the tower alone.
  EXPECT_EQ(log, (std::vector<std::string>{"tower.Update", "enemy.Update", "enemy.OnDisable",
                                           "enemy.OnDestroy", "tower.Update", "tower.Update"}));
}

TEST_F(Triggers, DeactivatedInsideTheAreaLeavesWithANotice) {
  WalkTo(0);
  log.clear();
  enemy->SetActive(false);
  engine.Tick();
  EXPECT_EQ(TriggerLog(), (std::vector<std::string>{"tower.Exit:Enemy(Clone)"}))
      << "an inactive object's own components hear nothing";
}

TEST_F(Triggers, CollidersUnderAPoint) {
  WalkTo(1);
  // The point is 1.2 from the tower's centre and 0.2 from the enemy's, inside both radii. The hits
  // come in creation order.
  auto hits = engine.physics().OverlapPoint({1.2f, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->gameObject().name(), "Tower(Clone)");
  EXPECT_EQ(hits[1]->gameObject().name(), "Enemy(Clone)");
  // Inside the square around the tower's circle but about 2.69 from its centre, so the exact shape
  // rules it out.
  EXPECT_EQ(engine.physics().OverlapPoint({1.9f, 1.9f}).size(), 0u);
}

}  // namespace
