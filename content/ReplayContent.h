#pragma once

namespace engine {
class Button;
class Engine;
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace content {

inline constexpr const char* kReplayRowTemplate = "ReplayRow";

void RegisterReplayTemplates(engine::TemplateLibrary& templates);

// The title's "Continue level N" and DISCARD, under its other buttons, shown only while a level
// left unfinished waits; and in their place the reason when it can no longer be continued.
void BuildContinueOffer(engine::GameObject& titlePanel);

// REPLAYS on the grade chooser's box, opening the list of the level pressed on the map (a popup
// on the menu's canvas).
void BuildReplayList(engine::GameObject& canvas, engine::GameObject& gradeChooser,
                     engine::GameObject& gradeBox);

// The controls shown over a replay being watched, a canvas of the persistent scene over every
// other (the gates too). Returns the canvas's root.
engine::GameObject* BuildReplayControls(engine::Engine& engine);

}  // namespace content
