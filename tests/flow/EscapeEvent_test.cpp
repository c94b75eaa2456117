/*
 * Tests what the back key does through EscapeEvent: show a dialog, load a named scene or do
 * nothing. The fixture loads a scene with a hidden dialog and an EscapeEvent tied to it; each test
 * then sets the fields it needs and presses the key.
 */
#include "flow/EscapeEvent.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/flow/FlowWorld.h"

namespace {

using vornhold::EscapeEvent;

class EscapeEventTest : public flow_test::FlowWorld {
 protected:
  EscapeEventTest() {
    AddScene("Other");
    AddScene("Here", [](engine::Scene& scene, engine::GameObject& canvas) {
      engine::GameObject& dialog = scene.CreateObject("Dialog");
      // Starts hidden, so a visible dialog can only come from the key press.
      dialog.SetActive(false);
      (void)canvas;
      scene.CreateObject("Back").AddComponent<EscapeEvent>().dialog_load = &dialog;
    });
    Load("Here");
  }
  EscapeEvent& back() { return *engine.FindObjectOfType<EscapeEvent>(); }
  engine::GameObject& dialog() { return *engine.FindByPath("/Dialog"); }
  void PressBack() {
    // The queued key is taken up by the next tick, so one call is one press seen in one frame.
    engine.input().QueueKeyDown(engine::Key::Escape);
    engine.Tick();
  }
};

TEST_F(EscapeEventTest, LeavingTheApplicationShowsTheDialogAndLoadsNothing) {
  back().leaveTheApplication = true;
  // A scene is named too, to show that the flag takes precedence over it.
  back().sceneName = "Other";
  PressBack();
  EXPECT_TRUE(dialog().activeSelf());
  engine.RunTicks(5);
  EXPECT_EQ(Scene(), "Here");
}

TEST_F(EscapeEventTest, WithNoSceneAndTheFlagClearItDoesNothing) {
  PressBack();
  engine.RunTicks(5);
  EXPECT_FALSE(dialog().activeSelf());
  EXPECT_EQ(Scene(), "Here");
}

TEST_F(EscapeEventTest, ASceneNameLoadsItAsynchronouslyAtNormalSpeed) {
  back().sceneName = "Other";
  engine.time().timeScale = 0;
  PressBack();
  // Right after the press the load is pending and time still stands. Three more frames finish it,
  // even from a time scale of 0.
  EXPECT_TRUE(back().async && !back().async->isDone);
  EXPECT_EQ(engine.time().timeScale, 0) << "the first frame leaves the time scale";
  engine.RunTicks(3);
  EXPECT_EQ(Scene(), "Other");
  EXPECT_EQ(engine.time().timeScale, 1);
}

TEST_F(EscapeEventTest, OnlyTheFrameTheKeyGoesDownCounts) {
  back().leaveTheApplication = true;
  engine.RunTicks(3);
  EXPECT_FALSE(dialog().activeSelf());
  PressBack();
  EXPECT_TRUE(dialog().activeSelf());
}

}  // namespace
