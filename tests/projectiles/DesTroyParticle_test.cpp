/*
 * Checks two components that remove their own object, one when a particle effect has ended and one
 * through a coroutine, by watching Refs across engine frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "projectiles/DelgameObj.h"
#include "projectiles/DesTroyParticle.h"

namespace {

using engine::GameObject;

TEST(DesTroyParticle, RemovesAnEffectOncePlayedOutButNeverALoopingOne) {
  engine::Engine engine;
  auto make = [&engine](bool loop) -> engine::Ref<GameObject> {
    GameObject& fx = engine.CreateObject(loop ? "Loop" : "Once");
    auto& particles = fx.AddComponent<engine::ParticleSystem>();
    particles.duration = 0.3f;
    particles.loop = loop;
    fx.AddComponent<vornhold::DesTroyParticle>();
    return &fx;
  };
  engine::Ref<GameObject> once = make(false);
  engine::Ref<GameObject> looping = make(true);
  for (int i = 0; i < 12; ++i) engine.Tick();
  EXPECT_TRUE(once) << "still playing at 0.2 s";
  // Now 72 frames, about 1.2 s, have passed. That is four times the 0.3 s duration, so the looping
  // effect has outlived several rounds.
  for (int i = 0; i < 60; ++i) engine.Tick();
  EXPECT_FALSE(once);
  EXPECT_TRUE(looping);
}

TEST(DelgameObj, RecyclesItsObjectAtTheEndOfTheFrame) {
  engine::Engine engine;
  GameObject& object = engine.CreateObject("Spent");
  auto& del = object.AddComponent<vornhold::DelgameObj>();
  engine::Ref<GameObject> ref = &object;
  engine.Tick();
  // Starting the coroutine between frames removes nothing yet; the object goes during the next
  // Tick.
  del.StartCoroutine(del.DestroyLOL());
  EXPECT_TRUE(ref);
  engine.Tick();
  EXPECT_FALSE(ref);
}

}  // namespace
