#pragma once

#include "engine/ui/RectLayout.h"

namespace engine {

class GameObject;
class ScenarioRunner;

// The object's UI rectangle in window pixels (the game's screen may sit
// between bars inside the window); empty outside a canvas.
ScreenRect WindowRectOf(const GameObject& object);

// `layout apart TAG`: no two shown objects with that tag overlap, and none
// sticks out of the screen (an object wholly off screen is parked, and passes).
// `layout onscreen TARGET`: the object lies wholly on the screen and a touch
// at its centre reaches it.
// `layout whole TARGET`: every picture and label shown in the object's tree
// lies wholly on the screen, as far as the masks above it let it be seen (a
// list item scrolled out of its view passes; one cut by the screen's edge
// does not).
// `layout clear TARGET OTHER`: the two shown UI objects do not overlap.
void AddLayoutCommands(ScenarioRunner& runner);

}  // namespace engine
