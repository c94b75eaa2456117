#pragma once

namespace engine {

class ScenarioRunner;

// The keyboard, the mouse's hover and a controller, for scripts. Each goes in
// where the platform layer puts a player's (the input queue and the event
// system's queue), so a script plays as a player with keys or a gamepad does.
//   key NAME             a key pressed and let go: any key name (KeyNames.h), "back" for escape
//   point TARGET         the mouse moved, no button held, over the target
//   wheel TARGET N       the mouse wheel turned N notches (positive away from you) over the target
//   pad BUTTON           a controller button pressed and let go: a, b, start, leftshoulder...
//   stick X Y SECONDS    the left stick held at (X, Y), each -1 to 1 and y down, then let go
//   stick to TARGET      the left stick steered until the controller's cursor is over the
//                        target, then let go (fails when it does not get there in 15 s)
void AddInputCommands(ScenarioRunner& runner);

}  // namespace engine
