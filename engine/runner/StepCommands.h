#pragma once

namespace engine {

class ScenarioRunner;

// Commands that take a gesture or a run apart, step by step:
//   press TARGET            the pointer goes down on the object, then one frame
//   move TARGET [STEPS]     the pressed pointer moves to the object in STEPS even steps (default
//                           8), a frame after each
//   release                 the pointer goes up where it is, then one frame
//   dump at FRAME           prints the dump at the end of the first tick that reaches the frame
//                           count FRAME, whichever command is running then
//   sleep SECONDS           real time passes and the game stands still (no frames run)
//   echo TEXT...            prints the words at once (a test watching the output sees them)
void AddStepCommands(ScenarioRunner& runner);

}  // namespace engine
