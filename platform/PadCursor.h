#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vornhold::platform {

// A controller's cursor: the left stick moves it across the screen and,
// let go, it snaps to the middle of the nearest button (by its nearest edge:
// the one it is on, when it is on one) or build spot that a finger could
// reach, within kSnapPixels of a 720-high screen. It hovers as the mouse does,
// through its own pointer (EventSystem::kPadCursorPointer), so what lights up
// under the mouse lights up under it. It shows at the first push of the stick,
// where the mouse pointer is, and hides when the mouse moves.
//
// It moves by the stick as it stands each tick times the fixed step, never
// by the wall clock, so the queued axis events alone replay it.
class PadCursor {
 public:
  static constexpr float kDeadZone = 0.2f;
  // Screen heights per second at a full push, and how far a snap reaches,
  // in pixels of a 720-high screen.
  static constexpr float kSpeedScreensPerSecond = 1.1f;
  static constexpr float kSnapPixels = 70;
  static constexpr int kSortingOrder = 1200;

  explicit PadCursor(engine::Engine& engine) : engine_(&engine) {}
  ~PadCursor();
  PadCursor(const PadCursor&) = delete;
  PadCursor& operator=(const PadCursor&) = delete;

  // Once a tick, after the tick's input: moves, snaps, hovers, draws.
  void Tick();
  void Hide();
  bool shown() const { return shown_; }
  bool moving() const { return moving_; }
  engine::Vec2 position() const { return position_; }
  // Puts the cursor where a recording says it stood.
  void Restore(engine::Vec2 position, bool shown, bool moving);

  // Where a press of the cursor lands: the nearest thing a tap there could
  // reach, or null. Public for the key layer, which snaps the palette's pick.
  engine::GameObject* SnapTarget(engine::Vec2 near) const;

 private:
  void Draw();

  engine::Engine* engine_;
  engine::Vec2 position_{};
  bool shown_ = false;
  bool moving_ = false;
  engine::Ref<engine::GameObject> sprite_;
};

}  // namespace vornhold::platform
