/*
 * Builds UI objects in layers: Node places an empty child, Label and Picture each put one
 * component on such a node, and TextButton adds a button and a caption to a Picture. The widget
 * builders return the new component by reference, so callers can adjust its defaults afterwards.
 */
#include "content/UiFactory.h"

#include "engine/input/ActionTarget.h"
#include "engine/loop/Engine.h"

namespace content::ui {

void ForAction(engine::GameObject& object, std::string action) {
  object.AddComponent<engine::ActionTarget>().action = std::move(action);
}

engine::GameObject& Node(engine::GameObject& parent, std::string name, const Place& place) {
  engine::GameObject& node = parent.CreateChild(std::move(name));
  engine::RectTransform& rect = node.AddRectTransform();
  // With both anchors on one point, sizeDelta is the object's actual size; a caller that wants it
  // to stretch with its parent must set the anchors apart afterwards.
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return node;
}

engine::Text& Label(engine::GameObject& parent, std::string name, engine::Message words,
                    int32_t fontSize, const Place& place, engine::Text::Alignment alignment) {
  engine::GameObject& node = Node(parent, std::move(name), place);
  auto& label = node.AddComponent<engine::Text>();
  label.Say(std::move(words));
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.bold = true;
  label.outline = true;
  label.outlineColor = kInk;
  label.raycastTarget = false;
  return label;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, std::string sprite,
                       const Place& place, bool blocksPointer) {
  engine::GameObject& node = Node(parent, std::move(name), place);
  auto& image = node.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = blocksPointer;
  // A picture that takes touches is sliced to fill its whole place, while a plain one keeps its
  // sprite's proportions inside it.
  image.preserveAspect = !blocksPointer;
  if (blocksPointer) image.type = engine::Image::Type::Sliced;
  return image;
}

engine::Button& TextButton(engine::GameObject& parent, std::string name, std::string sprite,
                           engine::Message caption, int32_t fontSize, const Place& place) {
  engine::Image& face = Picture(parent, std::move(name), std::move(sprite), place, true);
  // Button and caption hang on the face's own object. The caption loses the rim on both sides, so
  // a 250 wide button leaves it 234; the shop's scene finds it by the name "Caption".
  engine::GameObject& node = face.gameObject();
  auto& button = node.AddComponent<engine::Button>();
  button.targetGraphic = engine::Ref<engine::Graphic>(&face);
  // A caption is one line inside the button's rim: in a language whose word is longer it is
  // drawn smaller rather than broken over two or over the rim.
  Label(node, "Caption", std::move(caption), fontSize,
        Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {place.size.x - 2 * kButtonRim, place.size.y}})
      .shrinkToFit = true;
  return button;
}

}  // namespace content::ui
