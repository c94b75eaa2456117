/*
 * Creates the objects, sprites and UI pieces that the gallery pages are put together from. Box
 * does the placing for the UI: it turns a top left corner with y down into an anchored position
 * with y up, and Picture, Label and ButtonBox add their components to the box it returns. The
 * scene owns what is created; the returned references are for further setup.
 */
#include "content/GalleryKit.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace content::gallery {

engine::GameObject& Kit::Object(const std::string& name, engine::GameObject* parent) {
  return parent ? parent->CreateChild(name) : scene_->CreateObject(name);
}

engine::GameObject& Kit::Sprite(engine::GameObject& parent, const std::string& sprite,
                                engine::Vec2 at, int sortingOrder, float degrees) {
  engine::GameObject& o = parent.CreateChild(sprite);
  o.transform().localPosition = {at.x, at.y, 0};
  if (degrees != 0) o.transform().localRotation = engine::Quat::FromEulerZ(degrees);
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.sprite = sprite;
  r.sortingOrder = sortingOrder;
  return o;
}

engine::GameObject& Kit::Box(engine::GameObject& parent, const std::string& name, float x, float y,
                             float w, float h, bool centredPivot) {
  engine::GameObject& o = parent.CreateChild(name);
  engine::RectTransform& rt = o.AddRectTransform();
  // Both anchors sit in the parent's top left corner, so sizeDelta is the box's real size and does
  // not change with the parent.
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.sizeDelta = {w, h};
  if (centredPivot) {
    rt.pivot = {0.5f, 0.5f};
    // Only the pivot differs between the branches, not the place: a box of 150 by 54 at 12, 8 gets
    // its centre at 87, -35. Scaling or turning it then works about its middle.
    rt.anchoredPosition = {x + w / 2, -(y + h / 2)};
  } else {
    rt.pivot = {0, 1};
    rt.anchoredPosition = {x, -y};
  }
  return o;
}

engine::Image& Kit::Picture(engine::GameObject& parent, const std::string& name,
                            const std::string& sprite, float x, float y, float w, float h,
                            engine::Image::Type type) {
  engine::GameObject& o = Box(parent, name, x, y, w, h, true);
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.type = type;
  image.raycastTarget = false;
  return image;
}

engine::Text& Kit::Label(engine::GameObject& parent, const std::string& text, float x, float y,
                         float w, float h, int size, engine::Text::Alignment alignment) {
  engine::GameObject& o = Box(parent, "Label", x, y, w, h);
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.alignment = alignment;
  label.bold = true;
  label.outline = true;
  label.raycastTarget = false;
  return label;
}

engine::GameObject& Kit::ButtonBox(engine::GameObject& parent, const std::string& name,
                                   const std::string& sprite, const std::string& caption, float x,
                                   float y, float w, float h) {
  engine::GameObject& o = Box(parent, name, x, y, w, h, true);
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.type = engine::Image::Type::Sliced;
  auto& button = o.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  // The label is 6 units shorter than the button, which lifts the caption 3 units above the
  // middle. A button 54 high gives a font size of 22, as the cast cuts off 22.68.
  Label(o, caption, 0, 0, w, h - 6, static_cast<int>(h * 0.42f));
  return o;
}

}  // namespace content::gallery
