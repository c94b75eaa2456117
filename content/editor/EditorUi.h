#pragma once

#include <functional>
#include <string>

#include "content/UiFactory.h"

namespace content::editorui {

// The editor's small controls, built from the game's own skin.

// A button with a short caption, or a sign ("-", "+", "<", ">").
engine::Button& Small(engine::GameObject& parent, std::string name, engine::Message caption,
                      const Place& place, const char* sprite = "ui/button");
// A value between two buttons, "-" and "+" (or "<" and ">"): 56 wide each,
// the value `width` between them, centred on `place.position`.
struct Stepper {
  engine::Button* down = nullptr;
  engine::Text* value = nullptr;
  engine::Button* up = nullptr;
};
Stepper Step(engine::GameObject& parent, std::string name, engine::Message value, Place place,
             float width, bool arrows = false);
// A list that scrolls up and down in a dark frame of `size` at `position` of
// `parent`'s middle, `rim` inside it: "panel_Scroll", its "Viewport" and the
// "Content" column (rows 8 apart) that is returned for the rows.
engine::GameObject& ScrollList(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                               float rim);
// Calls `action` on each click, for as long as the button's scene runs.
void OnClick(engine::Button& button, std::function<void()> action);

}  // namespace content::editorui
