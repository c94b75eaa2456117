/*
 * Composes the editor's small controls from the shared UI factory: a captioned button, a stepper
 * made of two such buttons around a label, and a scrolling list with the editor's own spacing.
 * Each builder hands back what it made under the parent, for the caller to wire. A stepper does
 * not change its value by itself; its buttons need actions, which OnClick can add.
 */
#include "content/editor/EditorUi.h"

#include "content/FlowContent.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/ColumnLayout.h"

namespace content::editorui {

engine::Button& Small(engine::GameObject& parent, std::string name, engine::Message caption,
                      const Place& place, const char* sprite) {
  engine::Button& button =
      ui::TextButton(parent, std::move(name), sprite, std::move(caption), 24, place);
  // Lets a long translation shrink to the button's width.
  if (engine::GameObject* label = button.gameObject().FindChild("Caption"))
    if (auto* text = label->GetComponent<engine::Text>()) text->shrinkToFit = true;
  return button;
}

Stepper Step(engine::GameObject& parent, std::string name, engine::Message value, Place place,
             float width, bool arrows) {
  constexpr float kButton = 56;
  Stepper s;
  const engine::Vec2 centre = place.position;
  Place side = place;
  side.size = {kButton, kButton};
  // Leaves 4 between button and value: with a width of 100 the value ends 50 from the centre, and
  // the button's middle is at 82, so its near edge is at 54.
  side.position = {centre.x - (width + kButton) / 2 - 4, centre.y};
  s.down = &Small(parent, name + "Down", engine::Message::Verbatim(arrows ? "<" : "-"), side);
  side.position = {centre.x + (width + kButton) / 2 + 4, centre.y};
  s.up = &Small(parent, name + "Up", engine::Message::Verbatim(arrows ? ">" : "+"), side);
  Place middle = place;
  middle.size = {width, kButton};
  s.value = &ui::Label(parent, name, std::move(value), 26, middle);
  s.value->shrinkToFit = true;
  return s;
}

engine::GameObject& ScrollList(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                               float rim) {
  const content::ScrollList list = BuildScrollList(parent, position, size, rim);
  // Relies on BuildScrollList putting a ColumnLayout on the rows and a ScrollRect on the view.
  list.rows->GetComponent<vornhold::ColumnLayout>()->spacing = 8;
  // A wheel notch moves the list by a third of a row.
  list.view->GetComponent<engine::ScrollRect>()->scrollSensitivity = 40;
  return *list.rows;
}

// Adds to the listeners already there, so calling it twice on one button runs two actions per
// click.
void OnClick(engine::Button& button, std::function<void()> action) {
  button.onClick.AddListener(std::move(action));
}

}  // namespace content::editorui
