// A replay watched in a real window, from the level map, by a hand: it plays in real time at x1,
// about four times as fast at x4, stands still when paused, and EXIT brings the map back.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

constexpr const char* kWatch = "/btn_Watch";
constexpr const char* kPause = "/ReplayControls/Bar/btn_Pause";
constexpr const char* kSpeed4 = "/ReplayControls/Bar/btn_Speed4";
constexpr const char* kExit = "/ReplayControls/Bar/btn_Exit";

class WatchInAWindow : public WindowGame {
 protected:
  // Frames the game ran over `ms` of real time.
  long long FramesOver(int ms) {
    const long long before = Map().value("frame", 0LL);
    Sleep(ms);
    return Map().value("frame", 0LL) - before;
  }
};

TEST_F(WatchInAWindow, AReplayPlaysAtItsSpeedStandsStillPausedAndExitGoesBackToTheMap) {
  Launch(1280, 720);
  // The replay a player would have after winning level 1, kept where the game keeps replays.
  const std::string made = std::string(VH_BINARY) + " sim --campaign --levels 1 --replays " +
                           (work_ / "replays").string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(made.c_str()), 0);

  Tap(WaitShown("/panelStart/btn_Start"));
  Tap(WaitShown("/Level1/Open/Button"));
  Tap(WaitShown("/btn_Replays"));
  Tap(WaitShown(kWatch));
  WaitShown(kPause, 0, 20);
  EXPECT_EQ(Map().value("scene", ""), "Level01");

  const long long atOne = FramesOver(2000);
  Tap(WaitShown(kSpeed4));
  const long long atFour = FramesOver(2000);
  // The window draws at whatever rate it can; the replay's ticks follow real time, four of them a
  // tick of it at x4, as far as the machine keeps up: a loaded one (two cores, software GL, other
  // tests beside) ran x4 at 1.2 to 2.5 times x1, so only "faster" is asked here; how many ticks
  // each speed runs is the headless replay tests' to check.
  EXPECT_GT(atOne, 30) << "the replay hardly played";
  EXPECT_GT(atFour, atOne) << "x1 ran " << atOne << " frames in 2 s, x4 " << atFour;

  Tap(WaitShown(kPause));
  Sleep(300);
  EXPECT_EQ(FramesOver(1000), 0) << "a paused replay went on";
  Tap(WaitShown(kPause));
  EXPECT_GT(FramesOver(1000), 0) << "the replay did not play again";

  Tap(WaitShown(kExit));
  WaitFor("the map after the replay",
          [](const nlohmann::json& m) { return m.value("scene", "") == "GameMenu"; });
}

}  // namespace
}  // namespace window_test
