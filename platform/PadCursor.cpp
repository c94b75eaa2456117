#include "platform/PadCursor.h"

#include <algorithm>

#include "engine/input/ActionTarget.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace vornhold::platform {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kCursorSize = 56;

}  // namespace

PadCursor::~PadCursor() {
  // The canvas goes with the cursor; it is the sprite's parent.
  if (GameObject* sprite = sprite_.get())
    sprite->engine().Destroy(sprite->parent() ? *sprite->parent() : *sprite);
}

GameObject* PadCursor::SnapTarget(Vec2 near) const {
  engine::Engine& e = *engine_;
  const float reach = kSnapPixels * static_cast<float>(e.screenHeight()) / 720.0f;
  struct Candidate {
    GameObject* object;
    Vec2 at;
    float distance;
  };
  std::vector<Candidate> candidates;
  const auto consider = [&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const std::optional<Vec2> at = engine::PointerPositionOf(e, object);
    if (!at) return;
    const float distance = (*at - near).Length();
    if (distance <= reach) candidates.push_back({&object, *at, distance});
  };
  for (engine::Button* button : e.FindObjectsOfType<engine::Button>())
    if (button->interactable) consider(button->gameObject());
  // Build spots and the palette's entries are marked for the keys.
  for (engine::ActionTarget* target : e.FindObjectsOfType<engine::ActionTarget>())
    consider(target->gameObject());
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  for (const Candidate& c : candidates)
    if (engine::WhyUnreachable(e, *c.object, c.at).empty()) return c.object;
  return nullptr;
}

void PadCursor::Tick() {
  engine::Engine& e = *engine_;
  const engine::Input& input = e.input();
  Vec2 stick{input.Axis("pad:leftx"), input.Axis("pad:lefty")};
  const float push = stick.Length();
  engine::EventSystem& events = e.eventSystem();
  const Vec2 screen{static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
  if (push > kDeadZone) {
    if (!shown_) {
      shown_ = true;
      // It comes back where it was; the first time, where the mouse is.
      if (position_.x == 0 && position_.y == 0) position_ = input.mousePosition;
    }
    const float strength = std::min(1.0f, (push - kDeadZone) / (1 - kDeadZone));
    const float speed = kSpeedScreensPerSecond * screen.y;
    position_ += stick * (strength * speed * e.time().stepSeconds / push);
    position_.x = std::clamp(position_.x, 0.0f, screen.x - 1);
    position_.y = std::clamp(position_.y, 0.0f, screen.y - 1);
    moving_ = true;
    events.DispatchNow(
        {engine::PointerInput::Type::Move, position_, engine::EventSystem::kPadCursorPointer});
  } else if (moving_) {
    moving_ = false;
    if (GameObject* target = SnapTarget(position_))
      if (const auto at = engine::PointerPositionOf(e, *target)) position_ = *at;
    events.DispatchNow(
        {engine::PointerInput::Type::Move, position_, engine::EventSystem::kPadCursorPointer});
  }
  Draw();
}

void PadCursor::Hide() {
  if (!shown_) return;
  shown_ = false;
  moving_ = false;
  engine_->eventSystem().EndHover(engine::EventSystem::kPadCursorPointer);
  Draw();
}

void PadCursor::Draw() {
  GameObject* sprite = sprite_.get();
  if (!shown_) {
    if (sprite) sprite->SetActive(false);
    return;
  }
  if (!sprite) {
    engine::Engine& e = *engine_;
    GameObject& root = e.CreateObject("PadCursorCanvas");
    root.AddRectTransform();
    root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
    e.DontDestroyOnLoad(root);
    GameObject& cursor = e.CreateObject("Cursor", &root);
    engine::RectTransform& rt = cursor.AddRectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = {kCursorSize, kCursorSize};
    auto& image = cursor.AddComponent<engine::Image>();
    image.sprite = "ui/cursor";
    image.raycastTarget = false;
    sprite_ = cursor.ref();
    sprite = &cursor;
  }
  sprite->SetActive(true);
  engine::MovePivotToScreenPoint(*sprite, position_);
}

}  // namespace vornhold::platform
