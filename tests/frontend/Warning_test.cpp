/*
 * Checks that both buttons of a warning notice close it and bring back the screen it covers. The
 * fixture builds a small scene by hand, with the notice wired to its panel, box and buttons, and
 * the test then opens it and clicks through the engine's input.
 */
#include "frontend/Warning.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/platform/PlatformUi.h"

namespace {

using vornhold::Warning;

// A warning notice over the screen it belongs to, wired as a scene wires it.
class WarningNotice : public ::testing::Test {
 protected:
  WarningNotice() {
    // The callback runs while the scene loads and fills in screen and notice, so both are usable
    // only after LoadSceneNow.
    engine.sceneManager().AddToBuild("Menu", [this](engine::Scene& s) {
      engine::GameObject& canvas = s.CreateObject("Canvas");
      canvas.AddRectTransform();
      canvas.AddComponent<engine::Canvas>();
      screen = &canvas.CreateChild("Screen");
      engine::GameObject& panel = canvas.CreateChild("Panel_Warning");
      Full(panel.AddRectTransform());
      engine::GameObject& box = panel.CreateChild("Box");
      box.AddRectTransform().sizeDelta = {400, 300};
      notice = &panel.AddComponent<Warning>();
      notice->Panel_Warning = &panel;
      notice->Panel_DialogWarning = &box;
      notice->Panel_Show = screen.get();
      notice->Reset = &Button(box, "Reset", {-100, -100});
      notice->Back = &Button(box, "Back", {100, -100});
      // Hidden last, once everything is wired, so a test decides when the notice opens.
      panel.SetActive(false);
    });
    engine.LoadSceneNow("Menu");
    engine.Tick();
  }
  // With anchors on opposite corners and no extra size, the rect takes the size of its parent.
  static void Full(engine::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {};
  }
  static engine::Button& Button(engine::GameObject& parent, const char* name, engine::Vec2 at) {
    engine::GameObject& o = parent.CreateChild(name);
    engine::RectTransform& rect = o.AddRectTransform();
    rect.anchoredPosition = at;
    // The two buttons are placed 200 apart and are 120 wide, which leaves a gap of 80, so a click
    // on one cannot land on the other.
    rect.sizeDelta = {120, 80};
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
  }

  engine::Engine engine;
  engine::Ref<Warning> notice;
  engine::Ref<engine::GameObject> screen;
};

TEST_F(WarningNotice, EitherButtonClosesItAndShowsTheScreenItBelongsTo) {
  for (auto button : {&Warning::Reset, &Warning::Back}) {
    // Both states are set back each round, so the second button has to do the whole job itself.
    screen->SetActive(false);
    notice->Panel_Warning->SetActive(true);
    engine.Tick();
    EXPECT_GT(notice->Panel_DialogWarning->transform().localScale.x, 1.1f) << "it pops in";
    // Lets the pop-in finish, so the click is aimed at a button at rest.
    platform_test::RunSeconds(engine, 0.55);
    platform_test::Click(engine, (notice.get()->*button)->gameObject());
    EXPECT_FALSE(notice->Panel_Warning->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
  }
}

}  // namespace
