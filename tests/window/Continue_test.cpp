// A new player's level 1 survives the window being closed in the middle of a wave: the game is
// started again, the title offers the level, Continue brings it back where it was (towers,
// money, the wave under way) and the player goes on to win it. All by a hand on a real window.

#include <filesystem>
#include <string>

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

constexpr const char* kPalette = "/Canvas/panel_Gun/Gun1";
constexpr const char* kSpot = "/Spots/Spot";
constexpr const char* kWaveLabel = "/WaveBox/CurrentWave/WaveLabel";
constexpr const char* kMoney = "/MoneyBox/MONEYLabel";
constexpr const char* kContinue = "/panelStart/panel_Continue/btn_Continue";
constexpr const char* kSpeed = "/Control_PlayGame/btn_x2";
constexpr const char* kFinish = "/VictoryPanel/Finish";

class ContinueInAWindow : public WindowGame {};

TEST_F(ContinueInAWindow, ALevelClosedMidWaveIsContinuedOnTheNextStartAndWon) {
  Launch(1280, 720);
  PlayFirstLevel();
  const Point palette = WaitShown(kPalette);
  // 220 at Easy: three Machine towers at 70 before the first wave.
  for (size_t spot : {4u, 5u, 1u}) Drag(palette, WaitShown(kSpot, spot));
  WaitFor("three towers paid for",
          [](const nlohmann::json& m) { return TextOf(m, kMoney) == "$ 10"; });
  // The first wave is released 7 s into the level; some seconds later it is in full flow.
  WaitFor(
      "the first wave", [](const nlohmann::json& m) { return TextOf(m, kWaveLabel) == "WAVE 1 "; },
      20);
  Sleep(6000);
  const std::string moneyBefore = TextOf(Map(), kMoney);
  ASSERT_TRUE(CloseWindow()) << "the game did not close when its window was closed";
  ASSERT_TRUE(std::filesystem::exists(work_ / "progress.journal"))
      << "nothing was left to continue";

  LaunchAgain();
  Tap(WaitShown(kContinue, 0, 20));
  // Back in the level where it was: not a new start (220, the countdown), but the wave under way
  // with the towers bought.
  const nlohmann::json back = WaitFor("the level continued", [](const nlohmann::json& m) {
    return m.value("scene", "") == "Level01" && Find(m, kPalette).has_value();
  });
  EXPECT_EQ(TextOf(back, kWaveLabel), "WAVE 1 ");
  EXPECT_NE(TextOf(back, kMoney), "$ 220");
  EXPECT_NE(moneyBefore, "");

  // On to the end at double speed, with a tower more whenever the kills pay for one.
  Tap(WaitShown(kSpeed));
  for (size_t spot : {2u, 6u, 3u, 7u, 8u}) {
    Sleep(9000);
    Drag(WaitShown(kPalette), WaitShown(kSpot, spot));
  }
  Tap(WaitShown(kFinish, 0, 120));
  WaitFor("the map after the win",
          [](const nlohmann::json& m) { return m.value("scene", "") == "GameMenu"; });
  // The level won is kept as a replay, and there is nothing left to continue.
  EXPECT_FALSE(std::filesystem::exists(work_ / "progress.journal"));
  EXPECT_TRUE(std::filesystem::exists(work_ / "replays"));
}

}  // namespace
}  // namespace window_test
