/*
 * Builds the pieces of a card in code: an object under a parent, its rectangle, then the
 * components that draw it or take its touches. Overlay makes the root that a card hangs from; the
 * other functions fill it, and Label and Button both place themselves through Box. The objects
 * come from the engine's CreateObject, so callers get references, not ownership.
 */
#include "platform/CardWidgets.h"

#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vornhold::platform::card {

using engine::GameObject;
using engine::Vec2;

GameObject& Box(engine::Engine& engine, GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  GameObject& o = engine.CreateObject(std::move(name), &parent);
  engine::RectTransform& rt = o.AddRectTransform();
  rt.anchoredPosition = at;
  rt.sizeDelta = size;
  return o;
}

engine::Text& Label(engine::Engine& engine, GameObject& parent, std::string name, Vec2 at,
                    Vec2 size, engine::Message words, int fontSize) {
  GameObject& o = Box(engine, parent, std::move(name), at, size);
  auto& label = o.AddComponent<engine::Text>();
  label.Say(std::move(words));
  label.fontSize = fontSize;
  label.bold = true;
  label.outline = true;
  // Words let touches through to whatever lies beneath them.
  label.raycastTarget = false;
  return label;
}

GameObject& Button(engine::Engine& engine, GameObject& parent, std::string name, Vec2 at,
                   std::string sprite, engine::Message caption, std::function<void()> onClick) {
  GameObject& o = Box(engine, parent, std::move(name), at, {260, 84});
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.type = engine::Image::Type::Sliced;
  auto& button = o.AddComponent<engine::Button>();
  button.targetGraphic = engine::Ref<engine::Graphic>(&image);
  button.onClick.AddListener(std::move(onClick));
  // One line inside the button's rim, drawn smaller where the words are longer.
  GameObject& text = Box(engine, o, "Text", {0, 0}, {260 - 2 * 10, 84});
  auto& label = text.AddComponent<engine::Text>();
  label.Say(std::move(caption));
  label.shrinkToFit = true;
  label.fontSize = 34;
  label.bold = true;
  label.outline = true;
  // The caption's box is as tall as the button and nearly as wide (240 of 260), so as a raycast
  // target it would stand between the touch and the image.
  label.raycastTarget = false;
  return o;
}

GameObject& Overlay(engine::Engine& engine, std::string name, int sortingOrder,
                    float backdropAlpha) {
  GameObject& root = engine.CreateObject(std::move(name));
  root.AddRectTransform();
  root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  engine.DontDestroyOnLoad(root);
  GameObject& backdrop = engine.CreateObject("Backdrop", &root);
  engine::RectTransform& full = backdrop.AddRectTransform();
  // Anchors at the parent's two opposite corners with a size delta of zero make the backdrop as
  // large as the canvas at any resolution.
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.sizeDelta = {0, 0};
  backdrop.AddComponent<engine::Image>().color = {0.02f, 0.03f, 0.06f, backdropAlpha};
  return root;
}

}  // namespace vornhold::platform::card
