#include "engine/ui/Tooltip.h"

#include <gtest/gtest.h>

#include "tests/engine/UiTestSupport.h"

namespace {

using engine::ScreenRect;
using engine::testing_ui::UiScene;

// A 200x50 box on the 1280x720 reference screen, placed over rectangles
// near the middle and near each edge.
TEST(UiTooltip, StandsAboveWhatItExplainsOrBelowItAndAlwaysWhollyOnTheScreen) {
  UiScene ui;
  engine::GameObject& box = ui.Box("Tooltip", {0, 0}, {200, 50});
  box.rectTransform()->pivot = {0.5f, 0.5f};
  auto& tooltip = box.AddComponent<engine::Tooltip>();
  box.SetActive(false);
  const struct {
    ScreenRect over;
    float x, y;  // the box's top left as shown
    const char* why;
  } cases[] = {
      {{600, 300, 80, 40}, 540, 242, "above, centred over it"},
      {{600, 20, 80, 40}, 540, 68, "below, no room above"},
      {{0, 300, 60, 40}, 0, 242, "held in at the left edge"},
      {{1250, 300, 30, 40}, 1080, 242, "held in at the right edge"},
      {{600, 0, 80, 720}, 540, 670, "taller than the screen: at the bottom, never off it"},
  };
  for (const auto& c : cases) {
    tooltip.Show(engine::Tr("T"), engine::Tr("B"), c.over, tooltip);
    const ScreenRect shown = engine::ScreenRectOf(box);
    EXPECT_TRUE(box.activeSelf()) << c.why;
    EXPECT_NEAR(shown.x, c.x, 0.5f) << c.why;
    EXPECT_NEAR(shown.y, c.y, 0.5f) << c.why;
  }
  // Only whoever showed it last takes it down.
  engine::GameObject& other = ui.Box("Other", {0, 0}, {10, 10});
  tooltip.Show(engine::Tr("T"), engine::Tr("B"), cases[0].over, other);
  tooltip.Hide(tooltip);
  EXPECT_TRUE(box.activeSelf());
  tooltip.Hide(other);
  EXPECT_FALSE(box.activeSelf());
}

}  // namespace
