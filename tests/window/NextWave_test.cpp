// NEXT WAVE pressed as a hand presses it (about 100 ms between press and
// release, frames drawn in between) at the moments a player presses it: in
// the opening countdown, paused, just after the pause ends, and in the
// countdown between two waves. Each press calls the wave: the button goes.

#include <cctype>
#include <ostream>
#include <string>

#include "tests/window/WindowGame.h"

namespace window_test {
namespace {

constexpr const char* kNextWave = "/Canvas/SafeArea/NextWave";
constexpr const char* kPause = "/Control_PlayGame/btn_pause";
constexpr const char* kPlay = "/Control_PlayGame/btn_play";
constexpr const char* kBetweenWaves = "/Canvas/SafeArea/TimeBetween2Turn";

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

}  // namespace
}  // namespace window_test
