// The tower panel under a real hand: its upgrade and sell buttons act on the
// press and send the panel away, so the release lands on the field, not on
// the button. A tap on a tower must open its panel all the same, the first
// time, after an upgrade as after a sale.

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

class TowerPanel : public WindowGame {
 protected:
  Point Spot(size_t i) { return WaitShown("/Spots/Spot", i); }
  bool PanelOpens() {
    const nlohmann::json map = WaitFor(
        "the tower panel to open",
        [](const nlohmann::json& m) {
          auto up = Find(m, "/panel_control/btn_Uplevel");
          return up && (*up)["rect"][1].get<double>() >= 0;
        },
        2);
    auto up = Find(map, "/panel_control/btn_Uplevel");
    return up && (*up)["rect"][1].get<double>() >= 0;
  }
};

TEST_F(TowerPanel, OneTapOpensItAfterAnUpgradeAndAfterASale) {
  Launch(1280, 720);
  PlayFirstLevel();
  const Point palette = WaitShown("/Canvas/panel_Gun/Gun1");
  // 220 at Easy, before the first wave pays anything: each Machine tower
  // costs 70 and its upgrade 80.
  Drag(palette, Spot(4));
  Drag(palette, Spot(5));
  WaitFor("two towers built", [](const nlohmann::json& m) {
    auto label = Find(m, "/MoneyBox/MONEYLabel");
    return label && (*label)["text"] == "$ 80";
  });

  Tap(Spot(4));
  ASSERT_TRUE(PanelOpens()) << "the first tap on a new tower";
  Tap(WaitShown("/panel_control/btn_Uplevel"));
  WaitFor("the upgrade to be paid", [](const nlohmann::json& m) {
    auto label = Find(m, "/MoneyBox/MONEYLabel");
    return label && (*label)["text"] == "$ 0";
  });
  Tap(Spot(4));
  if (!PanelOpens()) {
    ADD_FAILURE() << "one tap on the upgraded tower did not open its panel";
    Tap(Spot(4));  // the sale below still needs the panel
    ASSERT_TRUE(PanelOpens());
  }

  Tap(WaitShown("/panel_control/btn_Sell"));
  Tap(Spot(5));
  EXPECT_TRUE(PanelOpens()) << "one tap on the other tower after a sale";
}

}  // namespace
}  // namespace window_test
