#pragma once

#include <algorithm>
#include <cstdint>

namespace app {

// Keeps the window loop to one frame per period. With vsync the display paces the loop: Present
// waits for the refresh. Without it Present comes back at once, and so it does on virtual
// displays that take the vsync flag with no refresh to wait for; there the loop sleeps until the
// next frame is due rather than drawing the same picture again on a whole core.
// Times are counter ticks (SDL's performance counter in the window).
class FramePacer {
 public:
  FramePacer(uint64_t now, uint64_t periodTicks)
      : period_(periodTicks), begun_(now), due_(now + periodTicks) {}

  // Called when a frame has been shown, at `now`: the ticks to sleep before the next one.
  uint64_t SleepAfterFrame(uint64_t now, bool vsync) const {
    const bool displayWaited = vsync && now - begun_ >= period_ / 2;
    return displayWaited || now >= due_ ? 0 : due_ - now;
  }

  // The next frame begins at `now` (after the sleep, if any).
  void FrameBegins(uint64_t now) {
    // On time or a little late the schedule holds, so sleeps rounded up to the millisecond do
    // not drift; a frame a whole period late (a load, a dragged window) starts a new schedule,
    // and one begun early (a display faster than the game) is never more than a period from
    // its successor.
    const uint64_t next = due_ + period_;
    due_ = now >= next ? now + period_ : std::min(next, now + period_);
    begun_ = now;
  }

  uint64_t period() const { return period_; }

 private:
  uint64_t period_;
  uint64_t begun_;
  uint64_t due_;
};

}  // namespace app
