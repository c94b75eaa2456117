#pragma once

namespace engine {

class OffscreenScreen;
class ScenarioRunner;

// `labels inside TARGET`: draws one frame offscreen and checks every label
// drawn in the object's tree, by its glyphs as drawn (as far as its scroll
// view shows them): it lies on the screen, inside the frame of every framed
// picture it is written on (the label's own object's and its ancestors', up
// to the first picture without a frame, which is the label's own backdrop),
// and it was not shrunk below four fifths of its size to fit its box.
void AddLabelCommands(ScenarioRunner& runner, OffscreenScreen& screen);

}  // namespace engine
