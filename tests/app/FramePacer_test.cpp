#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One frame of the window loop: when it was shown, whether the renderer has vsync, and the
// sleep the pacer must ask for. The next frame begins after that sleep.
struct Frame {
  uint64_t shownAt;
  bool vsync;
  uint64_t expectedSleep;
};

struct PacingCase {
  const char* name;
  std::vector<Frame> frames;  // the loop starts at 0 with a period of 100 ticks
};

TEST(FramePacer, SleepsOutTheFrameUnlessTheDisplayWaited) {
  const std::vector<PacingCase> cases = {
      {"no vsync: the rest of each frame is slept", {{10, false, 90}, {130, false, 70}}},
      {"no vsync, a slow frame: no sleep, and the schedule holds",
       {{150, false, 0}, {160, false, 40}}},
      {"a frame a whole period late starts a new schedule", {{250, false, 0}, {260, false, 90}}},
      {"vsync that waited for the refresh: never a sleep", {{100, true, 0}, {200, true, 0}}},
      {"vsync claimed but Present came back at once: slept like none",
       {{2, true, 98}, {101, true, 99}}},
      // A 144 Hz display: shown every 42 ticks of a 100-tick frame, under half a frame.
      {"a display faster than the game is held to the game's rate", {{42, true, 58}}},
      // A 100 Hz display runs a little ahead of a 60 Hz game; a short frame after a few such
      // frames sleeps at most one period, never the distance the schedule ran ahead.
      {"a faster display never piles up a long sleep",
       {{60, true, 0}, {120, true, 0}, {180, true, 0}, {240, true, 0}, {245, false, 95}}},
  };
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    app::FramePacer pacer(0, 100);
    for (const Frame& f : c.frames) {
      const uint64_t sleep = pacer.SleepAfterFrame(f.shownAt, f.vsync);
      EXPECT_EQ(sleep, f.expectedSleep) << "frame shown at " << f.shownAt;
      pacer.FrameBegins(f.shownAt + sleep);
    }
  }
}

}  // namespace
