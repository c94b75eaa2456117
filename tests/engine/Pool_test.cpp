/*
 * Tests spawning and recycling copies of templates through the engine's object pool. A template is
 * registered with a function that builds its root, Spawn hands out a copy, and Recycle either
 * deactivates that copy for reuse or lets it be destroyed at the end of the frame, depending on
 * the pooled flag. Object ids and Ref handles show whether a later copy is the same object or a
 * new one.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/scene/ObjectPool.h"
#include "tests/support/Probe.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::Probe;

class Pool : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  engine::Engine engine;
};

TEST_F(Pool, PooledTemplateReusesItsInactiveCopy) {
  const auto& tower = engine.templates().Add(
      "Tower7_Canon", [this](GameObject& root) { root.AddComponent<Probe>(log, "tower"); },
      /*pooled=*/true);
  GameObject& first = engine.pool().Spawn(tower, {1, 2, 0}, {});
  EXPECT_EQ(first.name(), "Tower7_Canon(Clone)");
  EXPECT_EQ(first.transform().position(), (engine::Vec3{1, 2, 0}));
  const engine::ObjectId id = first.id();
  engine.pool().Recycle(first);
  EXPECT_FALSE(first.activeSelf());
  // Idle copies are counted under the template's name, without "(Clone)".
  EXPECT_EQ(engine.pool().idleCount("Tower7_Canon"), 1u);
  // Drops the entries of the first spawn and the recycling, so the last check sees the reuse
  // alone.
  log.clear();
  GameObject& again = engine.pool().Spawn(tower, {5, 5, 0}, {});
  EXPECT_EQ(again.id(), id);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.transform().position(), (engine::Vec3{5, 5, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"tower.OnEnable"})) << "no second Awake on reuse";
}

TEST_F(Pool, UnpooledCopiesAreDestroyedAtTheEndOfTheFrame) {
  const auto& bullet = engine.templates().Add(
      "Bullet3_level2", [this](GameObject& root) { root.AddComponent<Probe>(log, "bullet"); });
  GameObject& b = engine.pool().Spawn(bullet);
  Ref<GameObject> handle = b.ref();
  engine.pool().Recycle(b);
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_EQ(engine.Find("Bullet3_level2(Clone)"), handle.get());
  engine.Tick();
  EXPECT_FALSE(handle);
  GameObject& fresh = engine.pool().Spawn(bullet);
  EXPECT_NE(fresh.id(), handle.id()) << "a stale handle never reaches the newcomer in its slot";
  EXPECT_FALSE(handle);
}

TEST_F(Pool, SpawnUnderParentAndHandlesSurviveReparenting) {
  // With no build function the copy is a bare root.
  const auto& child = engine.templates().Add("HealthBar", nullptr);
  GameObject& parent = engine.CreateObject("9Enemy(Clone)");
  parent.transform().localPosition = {3, 0, 0};
  GameObject& bar = engine.pool().Spawn(child, &parent);
  EXPECT_EQ(bar.parent(), &parent);
  EXPECT_EQ(parent.FindChild("HealthBar(Clone)"), &bar);
  // The copy sits at its parent's origin, so its world position is the parent's offset.
  EXPECT_EQ(bar.transform().position(), (engine::Vec3{3, 0, 0}));
  Ref<GameObject> handle = bar.ref();
  bar.SetParent(nullptr);
  EXPECT_TRUE(handle);
  EXPECT_EQ(bar.Path(), "/HealthBar(Clone)");
}

}  // namespace
