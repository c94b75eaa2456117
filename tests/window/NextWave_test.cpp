// NEXT WAVE pressed as a hand presses it (about 100 ms between press and
// release, frames drawn in between) at the moments a player presses it: in
// the opening countdown, paused, just after the pause ends, and in the
// countdown between two waves; and later in the game, with towers shooting,
// paused before level 1's fifth wave and just after a pause on level 2. Each
// press calls the wave: the button goes.

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

constexpr const char* kNextWave = "/Canvas/SafeArea/NextWave";
constexpr const char* kPause = "/Control_PlayGame/btn_pause";
constexpr const char* kPlay = "/Control_PlayGame/btn_play";
constexpr const char* kBetweenWaves = "/Canvas/SafeArea/TimeBetween2Turn";
constexpr const char* kFaster = "/Control_PlayGame/btn_x2";
constexpr const char* kNormalSpeed = "/Control_PlayGame/btn_x1";
constexpr const char* kFinish = "/VictoryPanel/Finish";

struct Moment {
  const char* name;
  bool betweenWaves;  // after the first wave, in the countdown to the second
  bool paused;        // the battle paused when NEXT WAVE is pressed
  bool unpaused;      // paused and played again just before
};

void PrintTo(const Moment& m, std::ostream* os) {
  *os << m.name;
}

class NextWave : public WindowGame, public ::testing::WithParamInterface<Moment> {};

TEST_P(NextWave, APressCallsTheWave) {
  const Moment& moment = GetParam();
  Launch(1280, 720);
  PlayFirstLevel();
  if (moment.betweenWaves) {
    // Eight walkers, none stopped: the first wave ends when the last of them
    // reaches the base, and the countdown to the second one shows.
    WaitShown(kBetweenWaves, 0, 60);
  }
  if (moment.paused || moment.unpaused) {
    Tap(WaitShown(kPause));
    WaitShown(kPlay);
  }
  if (moment.unpaused) Tap(WaitShown(kPlay));
  Tap(WaitShown(kNextWave));
  EXPECT_TRUE(WaitGone(kNextWave, 2)) << "NEXT WAVE ignored a press " << moment.name;
}

// The names read as the moment: "PausedBeforeTheFirstWave".
std::string MomentName(const ::testing::TestParamInfo<Moment>& p) {
  std::string out;
  bool upper = true;
  for (const char* c = p.param.name; *c; ++c) {
    if (*c == ' ' || *c == ',') {
      upper = true;
    } else {
      out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NextWave,
    ::testing::Values(Moment{"in the opening countdown", false, false, false},
                      Moment{"paused before the first wave", false, true, false},
                      Moment{"just after the pause", false, false, true},
                      Moment{"between waves", true, false, false},
                      Moment{"paused between waves", true, true, false},
                      Moment{"between waves, just after the pause", true, false, true}),
    MomentName);

// Level 1 played on to its fifth wave and won, then level 2 begun: Machine
// towers dragged onto the spots as the money comes, the battle at double
// speed where nothing is pressed in a hurry.
class NextWaveLater : public WindowGame {
 protected:
  static int Money(const nlohmann::json& map) {
    const std::string shown = TextOf(map, "/MoneyBox/MONEYLabel");  // "$ 120"
    return shown.size() > 2 ? std::atoi(shown.c_str() + 2) : 0;
  }
  // Builds towers while the money allows until `done` holds for a map; false
  // when it does not within `seconds`.
  bool PlayUntil(const std::function<bool(const nlohmann::json&)>& done, double seconds) {
    constexpr int kMachineCost = 70;
    constexpr int kSpots[] = {4, 5, 3, 6, 2, 1, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      const nlohmann::json map = Map();
      if (!map.contains("ui")) {
        Sleep(50);
        continue;
      }
      if (done(map)) return true;
      if (built_ < std::size(kSpots) && Money(map) >= kMachineCost) {
        Drag(palette_, WaitShown("/Spots/Spot", static_cast<size_t>(kSpots[built_])));
        ++built_;
        continue;
      }
      Sleep(50);
    }
    return false;
  }
  static std::function<bool(const nlohmann::json&)> WaveLabelIs(const std::string& text) {
    return [text](const nlohmann::json& m) { return TextOf(m, "/WaveLabel") == text; };
  }

  Point palette_;
  size_t built_ = 0;
};

TEST_F(NextWaveLater, APressCallsTheWave) {
  Launch(1280, 720);
  PlayFirstLevel();
  palette_ = WaitShown("/Canvas/panel_Gun/Gun1");
  Tap(WaitShown(kFaster));
  ASSERT_TRUE(PlayUntil(WaveLabelIs("WAVE 4 "), 240)) << "level 1's fourth wave never came";
  Tap(WaitShown(kNormalSpeed));
  ASSERT_TRUE(PlayUntil(
      [](const nlohmann::json& m) {
        return TextOf(m, "/WaveLabel") == "WAVE 5 " && Find(m, kBetweenWaves).has_value();
      },
      240))
      << "no countdown to level 1's fifth wave";
  Tap(WaitShown(kPause));
  WaitShown(kPlay);
  Tap(WaitShown(kNextWave));
  EXPECT_TRUE(WaitGone(kNextWave, 2)) << "NEXT WAVE ignored a press paused before the fifth wave";

  Tap(WaitShown(kPlay));
  Tap(WaitShown(kFaster));
  ASSERT_TRUE(PlayUntil([](const nlohmann::json& m) { return Find(m, kFinish).has_value(); }, 240))
      << "level 1 was not won";
  Tap(WaitShown(kFinish));
  Tap(WaitShown("/panelStart/btn_Start", 0, 20));
  Tap(WaitShown("/Level2/Open/Button", 0, 20));
  Tap(WaitShown("/btn_Easy"));
  Tap(WaitShown("/btn_Play"));
  WaitShown("/Canvas/panel_Gun/Gun1", 0, 20);
  Tap(WaitShown(kPause));
  Tap(WaitShown(kPlay));
  Tap(WaitShown(kNextWave));
  EXPECT_TRUE(WaitGone(kNextWave, 2))
      << "NEXT WAVE ignored a press on level 2 just after the pause";
}

}  // namespace
}  // namespace window_test
