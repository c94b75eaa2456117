#pragma once

#include <string>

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

// Plays the game the way a player's finger does: every action is pointer
// input queued at the screen position of what it touches (the same presses
// and drags as a scenario's click, tap and drag), and the engine's event
// system delivers it. Each action runs the frames it takes and tells whether
// the game took it.
class SimPlayer {
 public:
  explicit SimPlayer(engine::Engine& engine) : engine_(&engine) {}

  // Presses a UI object (a click) or a world object (a tap) where it shows,
  // if a player could reach it there now; false, and no frame run, if not.
  // `why` gets the reason it could not be reached.
  bool Press(engine::GameObject& object, std::string* why = nullptr);
  // Whether Press would reach the object now.
  bool CanPress(engine::GameObject& object, std::string* why = nullptr) const;
  // Drags across `object` (a scroll view, say) from one screen point to
  // another, holding still at the end before lifting; false, and no frame
  // run, when the object is not what the pointer reaches at `from`.
  bool DragAcross(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, int moves,
                  int holdFrames);

  // Why dragging `kind` onto `spot` could not build a tower now, money aside (the spot does not
  // exist or is taken, the kind is not on the palette, a finger cannot drop there); empty when
  // it could.
  std::string WhyNoBuild(int kind, int spot) const;
  // Drags the palette entry of `kind` onto the drop slot of `spot`.
  bool Build(int kind, int spot, std::string* why = nullptr);
  // Taps the spot's tower to open its panel, then presses the upgrade button.
  bool Upgrade(int spot, std::string* why = nullptr);
  // Taps the spot's tower to open its panel, then presses the sell button.
  bool Sell(int spot, std::string* why = nullptr);
  // Each says in `why` what kept the game from taking the action when it returns false.

  // The tower's level index on a spot, or -1 when none stands there.
  int LevelOn(int spot) const;

 private:
  bool OpenPanel(Control& control, int spot, std::string* why);
  void PressAt(engine::Vec2 screen);
  engine::Vec2 SpotOnScreen(const Control& control, int spot) const;

  engine::Engine* engine_;
};

}  // namespace vornhold::sim
