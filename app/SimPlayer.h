#pragma once

#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vornhold {
class Control;
class TowerData;
}  // namespace vornhold

namespace vornhold::sim {

// Plays a level the way a player's finger does: every action is pointer
// input queued at the screen position of what it touches, and the engine's
// event system delivers it. Each action runs the frames it takes and tells
// whether the game took it.
class SimPlayer {
 public:
  explicit SimPlayer(engine::Engine& engine) : engine_(&engine) {}

  // Drags the palette entry of `kind` onto the drop slot of `spot`.
  bool Build(int kind, int spot);
  // Taps the spot's tower to open its panel, then presses the upgrade button.
  bool Upgrade(int spot);
  // Taps the spot's tower to open its panel, then presses the sell button.
  bool Sell(int spot);

  // The tower's level index on a spot, or -1 when none stands there.
  int LevelOn(int spot) const;

 private:
  bool OpenPanel(Control& control, int spot);
  void Press(engine::Vec2 screen);
  engine::Vec2 SpotOnScreen(const Control& control, int spot) const;

  engine::Engine* engine_;
};

}  // namespace vornhold::sim
