#include "platform/PadCursor.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "platform/KeyActions.h"
#include "tests/engine/UiTestSupport.h"

namespace {

using engine::AxisInput;
using engine::Vec2;
using engine::testing_ui::UiScene;

// Two buttons side by side on the reference screen: a wide one, its right
// edge at x 350, and a narrow one from 360 to 400, both centred on y 300.
class PadCursorTest : public ::testing::Test {
 protected:
  PadCursorTest() {
    wide = &ui.Box("Wide", {250, 390}, {100, 60});
    narrow = &ui.Box("Narrow", {360, 390}, {40, 60});
    for (engine::GameObject* b : {wide, narrow})
      b->AddComponent<engine::Button>().onClick.AddListener(
          [this, b] { clicks.push_back(b->name()); });
    ui.engine.input().mousePosition = {200, 300};
  }

  // The stick pushed fully right for `ticks`, then let go.
  void Push(int ticks) {
    ui.engine.input().Queue(AxisInput{"pad:leftx", 1});
    ui.engine.RunTicks(ticks);
    ui.engine.input().Queue(AxisInput{"pad:leftx", 0});
    ui.engine.Tick();
  }

  UiScene ui;
  vornhold::platform::KeyActions keys{ui.engine, vornhold::platform::KeyBindings::Defaults()};
  engine::GameObject* wide = nullptr;
  engine::GameObject* narrow = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(PadCursorTest, LetGoItSnapsToWhatItIsOverElseToTheNearestButtonInReach) {
  // A full push moves 1.1 screen heights a second: 13.2 pixels a tick.
  const struct {
    int ticks;
    float x;  // where it comes to rest
    const char* why;
  } cases[] = {
      {11, 300, "on the wide button's edge (345), though the narrow one's centre is nearer"},
      {1, 300, "short of every button (213): the wide one's edge is in reach"},
      {12, 380, "between the two (358): the narrow one's edge is the nearer"},
      {30, 596, "beyond reach of both (596): it stays where it is"},
  };
  for (const auto& c : cases) {
    // The mouse moved: the cursor goes, and comes back from where the mouse is.
    for (const Vec2 mouse : {Vec2{201, 300}, Vec2{200, 300}}) {
      ui.engine.input().mousePosition = mouse;
      ui.engine.Tick();
    }
    Push(c.ticks);
    ASSERT_TRUE(keys.cursor().shown()) << c.why;
    EXPECT_NEAR(keys.cursor().position().x, c.x, 0.5f) << c.why;
    EXPECT_NEAR(keys.cursor().position().y, 300, 0.5f) << c.why;
  }
}

TEST_F(PadCursorTest, ATapClicksWhereItIsAndTheMouseMovingHidesIt) {
  Push(12);
  ui.engine.input().Queue(engine::KeyInput{"pad:a", true});
  ui.engine.Tick();
  EXPECT_EQ(clicks, std::vector<std::string>{"Narrow"});
  EXPECT_EQ(ui.engine.eventSystem().hovered(engine::EventSystem::kPadCursorPointer), narrow);

  ui.engine.input().mousePosition = {10, 10};
  ui.engine.Tick();
  EXPECT_FALSE(keys.cursor().shown());
  EXPECT_EQ(ui.engine.eventSystem().hovered(engine::EventSystem::kPadCursorPointer), nullptr);
  ui.engine.input().Queue(engine::KeyInput{"pad:a", true});
  ui.engine.Tick();
  EXPECT_EQ(clicks.size(), 1u) << "a hidden cursor taps nothing";
}

}  // namespace
