#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec.h"

namespace engine {

class Engine;
class GameObject;

// A player's finger on the screen: where it must go to touch an object,
// whether the object is what it would touch there, and the presses and
// drags themselves, queued as pointer input for the event system. The
// scenario runner's click, tap and drag and the simulator's player both go
// through here, so a simulated player can do nothing a script could not.

// The object's UI rectangle's centre, or its world position seen through
// the main camera; nothing when it is a world object and there is no camera.
std::optional<Vec2> PointerPositionOf(Engine& engine, GameObject& object);

// Empty when a pointer at `screen` reaches `object`: it is shown, has a size
// and is the topmost thing taking pointer events there (for a world object:
// no UI covers the point and its collider lies on top). Otherwise the reason,
// as "it is not active", "it is covered by /Canvas/Popup" and the like.
std::string WhyUnreachable(Engine& engine, GameObject& object, Vec2 screen);

// Pointer down and up at one point, then one frame.
void PressAt(Engine& engine, Vec2 screen);

// Pointer down at `from`, `moves` even steps to `to` with a frame after each,
// `holdFrames` frames held still there, and up at `to`: moves + holdFrames +
// 2 frames. A finger held still before it lifts leaves a scroll view no
// speed to coast on.
void DragBetween(Engine& engine, Vec2 from, Vec2 to, int moves, int holdFrames = 0);

}  // namespace engine
