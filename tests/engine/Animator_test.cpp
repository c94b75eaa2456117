/*
 * Exercises the animator's state machine by setting triggers and bools, ticking the engine and
 * reading the current state. A tick is 1/60 s of game time, so tick counts stand for positions
 * within a state. Most tests share a gate whose four states form a loop: triggers leave the
 * resting states, and the moving ones go on by themselves when their time is up. The last test
 * builds its own animator to cover bools and transitions that apply from any state.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"

namespace engine {
namespace {

// The transition gates: "In" closes them, "Out" opens them; each move lasts 1 s.
class AnimatorGateTest : public ::testing::Test {
 protected:
  // The object stays inactive while the states are filled in, so the animator first wakes with its
  // full table. The tick at the end brings it into its first state, Open, before a test body runs.
  AnimatorGateTest() {
    object.SetActive(false);
    gate = &object.AddComponent<Animator>();
    // A state lists its name, length in seconds, whether it loops, the state that follows by
    // itself, and its transitions. Closing thus reaches Closed after one second without a trigger.
    gate->states = {
        {"Open", 1, true, "", {AnimatorTransition::OnTrigger("In", "Closing")}},
        {"Closing", 1, false, "Closed", {}},
        {"Closed", 1, true, "", {AnimatorTransition::OnTrigger("Out", "Opening")}},
        {"Opening", 1, false, "Open", {}},
    };
    object.SetActive(true);
    engine.Tick();
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) engine.Tick();
  }

  // Must stay above object, which is initialised from it; members are built in declaration order.
  Engine engine;
  GameObject& object = engine.CreateObject("NextSceneCanvas");
  Animator* gate;
};

TEST_F(AnimatorGateTest, TriggersTakeTransitionsAndAreUsedUp) {
  EXPECT_EQ(gate->currentState, "Open");
  gate->SetTrigger("In");
  EXPECT_TRUE(gate->IsTriggerSet("In"));
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Closing");
  EXPECT_FALSE(gate->IsTriggerSet("In"));
  // 54 ticks are 0.9 s of the one-second move; the 12 after them make 1.1 s, safely past its end.
  Run(54);
  EXPECT_EQ(gate->currentState, "Closing");
  EXPECT_NEAR(gate->normalizedTime(), 0.9, 1e-3);
  Run(12);
  EXPECT_EQ(gate->currentState, "Closed");
  gate->SetTrigger("Out");
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Opening");
  EXPECT_EQ(gate->triggerHistory, (std::vector<std::string>{"In", "Out"}));
}

TEST_F(AnimatorGateTest, AnUnusedTriggerWaitsUntilAStateUsesItOrItIsReset) {
  gate->SetTrigger("Out");  // nothing leaves "Open" on "Out"
  Run(3);
  EXPECT_EQ(gate->currentState, "Open");
  EXPECT_TRUE(gate->IsTriggerSet("Out"));
  gate->Play("Closed");
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Opening");

  gate->Play("Closed");
  gate->SetTrigger("Out");
  gate->ResetTrigger("Out");
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Closed");
}

TEST_F(AnimatorGateTest, OneTransitionPerUpdate) {
  gate->SetTrigger("In");
  gate->SetTrigger("Out");
  // Only "In" is used here. "Out" stays pending through Closing and fires once Closed, which has a
  // transition for it, is entered.
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Closing");
  gate->Play("Closed");
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Opening");
}

TEST_F(AnimatorGateTest, ReEnabledAnimatorStartsOverAndDropsTriggersMeanwhile) {
  gate->SetTrigger("In");
  engine.Tick();
  gate->SetBool("Running", true);
  object.SetActive(false);
  gate->SetTrigger("In");  // recorded, but a stopped animator ignores it
  object.SetActive(true);
  engine.Tick();
  EXPECT_EQ(gate->currentState, "Open");
  EXPECT_FALSE(gate->IsTriggerSet("In"));
  EXPECT_TRUE(gate->GetBool("Running"));
  // The history counts both calls, including the trigger that was dropped, whereas the bool set
  // before the pause keeps its value.
  EXPECT_EQ(gate->triggerHistory.size(), 2u);
}

TEST_F(AnimatorGateTest, StateTimeFollowsGameTimeUnlessUnscaled) {
  engine.time().timeScale = 0;
  gate->Play("Closing");
  Run(120);
  EXPECT_EQ(gate->currentState, "Closing");
  EXPECT_EQ(gate->stateTime, 0);
  gate->unscaledTime = true;
  // 66 unscaled ticks are 1.1 s, enough to finish the move although game time stands still.
  Run(66);
  EXPECT_EQ(gate->currentState, "Closed");
}

TEST(Animator, BoolsAndAnyStateTransitions) {
  Engine engine;
  GameObject& object = engine.CreateObject("Tower");
  object.SetActive(false);
  Animator& animator = object.AddComponent<Animator>();
  animator.states = {
      {"Idle", 1, true, "", {AnimatorTransition::OnBool("Shot", true, "Shooting")}},
      {"Shooting", 0.5f, true, "", {AnimatorTransition::OnBool("Shot", false, "Idle")}},
      {"Hidden", 1, true, "", {AnimatorTransition::OnTrigger("On", "Idle")}},
  };
  animator.anyStateTransitions = {AnimatorTransition::OnTrigger("Off", "Hidden")};
  object.SetActive(true);

  EXPECT_FALSE(animator.GetBool("Shot"));  // unknown bools read false
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Idle");
  animator.SetBool("Shot", true);
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Shooting");
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Shooting");  // the bool holds it there
  animator.SetBool("Shot", false);
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Idle");

  animator.SetTrigger("Off");
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Hidden");
  animator.SetTrigger("Off");  // any-state transitions never re-enter the state
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Hidden");
  // A re-entry would have put the state time back to zero.
  EXPECT_GT(animator.stateTime, 0);
  animator.SetTrigger("On");
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Idle");  // "Off" is still set from before...
  engine.Tick();
  EXPECT_EQ(animator.currentState, "Hidden");  // ...and is used as soon as it applies
}

}  // namespace
}  // namespace engine
