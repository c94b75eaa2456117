/*
 * Checks where the level map's scroll view stands on opening for a stored count of levels won. The
 * count is written first and ScrollMain is added last, after the view and its content are wired
 * together.
 */
#include "frontend/ScrollMain.h"

#include <gtest/gtest.h>

#include "tests/frontend/ScrollWorld.h"

namespace {

class ScrollMainTest : public frontend_test::ScrollWorld {};

TEST_F(ScrollMainTest, PastTheTenthLevelTheMapOpensScrolledTowardsIt) {
  // An edited file past the last level opens the map as every level won does.
  for (const auto& [passed, expected] :
       {std::pair{11, 11.0f / 60}, std::pair{20, 20.0f / 60}, std::pair{21, 20.0f / 60},
        std::pair{1000000, 20.0f / 60}}) {
    SCOPED_TRACE(passed);
    store.SetInt("CountLevelPass", passed);
    Build([](engine::GameObject& view) { view.AddComponent<vornhold::ScrollMain>(); },
          "Scroll" + std::to_string(passed));
    // The count is capped at 20 and divided by 60: 11 gives 0.183, while 21 and 1000000 both give
    // 0.333.
    EXPECT_NEAR(position(), expected, 1e-4);
    EXPECT_FALSE(engine.FindObjectOfType<vornhold::ScrollMain>()->LerpH);
    EXPECT_TRUE(scroll().inertia);
  }
}

TEST_F(ScrollMainTest, TenLevelsOrFewerKeepTheScenesPosition) {
  store.SetInt("CountLevelPass", 10);
  Build([](engine::GameObject& view) {
    // Content 1600 wide in a view of 400 leaves 1200 to travel, so 600 is half.
    view.FindChild("Content")->rectTransform()->anchoredPosition.x = -600;  // normalized 0.5
    view.AddComponent<vornhold::ScrollMain>();
  });
  EXPECT_NEAR(position(), 0.5f, 1e-4);
  EXPECT_TRUE(scroll().inertia);
}

}  // namespace
