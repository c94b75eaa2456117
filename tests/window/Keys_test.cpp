// The keys and the mouse's hover in a real window: X key events through SDL
// to the key layer, and a pointer that moves with no button held.

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

class Keys : public WindowGame {
 protected:
  void WaitMoney(const std::string& text) {
    WaitFor("the money to read " + text, [&text](const nlohmann::json& m) {
      auto label = Find(m, "/MoneyBox/MONEYLabel");
      return label && (*label)["text"] == text;
    });
  }
};

TEST_F(Keys, AHandsKeysBuildPauseAndOpenTheHelpAndItsMouseBringsUpTheTooltip) {
  Launch(1280, 720);
  PlayFirstLevel();
  const Point entry = WaitShown("/Canvas/panel_Gun/Gun1");
  screen_->MoveTo(entry.x, entry.y);
  WaitShown("/Canvas/Tooltip", 0, 3);

  const Point spot = WaitShown("/Spots/Spot", 4);
  screen_->MoveTo(spot.x, spot.y);
  Sleep(150);
  screen_->Key("1");
  WaitMoney("$ 150");  // 220 at Easy, a Machine tower 70

  screen_->Key("p");
  WaitShown("/Control_PlayGame/btn_play", 0, 3);
  screen_->Key("p");
  EXPECT_TRUE(WaitGone("/Control_PlayGame/btn_play", 3)) << "P again goes on";

  screen_->Key("F1");
  WaitShown("/HelpCanvas/Backdrop/Page/Title", 0, 3);
  screen_->Key("Escape");
  EXPECT_TRUE(WaitGone("/HelpCanvas/Backdrop/Page/Title", 3)) << "Escape closes the help";
  Sleep(300);
  EXPECT_FALSE(Find(Map(), "/panel_menu/Fit/Box")) << "and opens no menu";
  screen_->Key("Escape");
  WaitShown("/panel_menu/Fit/Box", 0, 3);  // the back key, now the page is gone
}

}  // namespace
}  // namespace window_test
