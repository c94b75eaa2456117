/*
 * Each tick reads the left stick, moves a screen position by it and reports that position to the
 * event system as the pad's own pointer. moving_ remembers that the stick was out on an earlier
 * tick, so letting go snaps the cursor once. SnapTarget picks the object for that snap by
 * gathering what is in reach, sorting it and taking the first that a tap can reach. The sprite
 * only follows this state: Draw makes it when first needed, and the destructor removes it.
 */
#include "platform/PadCursor.h"

#include <algorithm>
#include <cmath>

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
  // The reach grows with the screen: 70 pixels at a height of 720 are 105 at 1080.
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
    // A button is as near as its nearest edge (0 with the cursor on it); a
    // spot, as its middle.
    float distance = (*at - near).Length();
    if (object.rectTransform()) {
      const engine::ScreenRect r = engine::ScreenRectOf(object);
      // Each line is the gap to the rectangle along one axis, 0 within its span. With x = 100 and
      // width = 50, near.x = 80 gives 20, 120 gives 0 and 170 gives 20.
      const float dx = std::max({r.x - near.x, 0.0f, near.x - (r.x + r.width)});
      const float dy = std::max({r.y - near.y, 0.0f, near.y - (r.y + r.height)});
      distance = std::sqrt(dx * dx + dy * dy);
    }
    if (distance <= reach) candidates.push_back({&object, *at, distance});
  };
  // An object that is both a button and an action target enters the list twice, which does not
  // change the answer, as one object is returned.
  for (engine::Button* button : e.FindObjectsOfType<engine::Button>())
    if (button->interactable) consider(button->gameObject());
  // Build spots and the palette's entries are marked for the keys.
  for (engine::ActionTarget* target : e.FindObjectsOfType<engine::ActionTarget>())
    consider(target->gameObject());
  // Of the buttons the cursor is on, the one it hovers (on top) comes first.
  const GameObject* under = e.eventSystem().hovered(engine::EventSystem::kPadCursorPointer);
  // Walks up from the hovered object, because that may be a child of the candidate, such as a
  // picture on a button.
  const auto over = [under](const Candidate& c) {
    for (const GameObject* o = under; o; o = o->parent())
      if (o == c.object) return true;
    return false;
  };
  // Being stable, the sort leaves equal candidates in the order they were gathered, buttons before
  // action targets.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&over](const Candidate& a, const Candidate& b) {
                     if (over(a) != over(b)) return over(a);
                     return a.distance < b.distance;
                   });
  // Reachability is asked in sorted order, so a covered button gives way to the next nearest. An
  // empty reason means the object can be reached.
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
  // The dead zone is measured on the length of the push, not on each axis, so it is the same in
  // every direction.
  if (push > kDeadZone) {
    if (!shown_) {
      shown_ = true;
      // It comes back where the mouse left off, the pointer the player used
      // last; the middle of the screen when the mouse never moved.
      const Vec2 mouse = input.mousePosition;
      position_ = mouse.x == 0 && mouse.y == 0 ? screen * 0.5f : mouse;
    }
    // Rescaled so that speed starts from zero at the edge of the dead zone: a push of 0.2 gives 0,
    // 0.6 gives 0.5 and 1 gives 1. A corner push longer than 1 is capped.
    const float strength = std::min(1.0f, (push - kDeadZone) / (1 - kDeadZone));
    const float speed = kSpeedScreensPerSecond * screen.y;
    // Dividing by push leaves only the stick's direction, so strength alone sets the speed. At a
    // height of 720 a full push covers 792 pixels a second.
    position_ += stick * (strength * speed * e.time().stepSeconds / push);
    position_.x = std::clamp(position_.x, 0.0f, screen.x - 1);
    position_.y = std::clamp(position_.y, 0.0f, screen.y - 1);
    moving_ = true;
    events.DispatchNow(
        {engine::PointerInput::Type::Move, position_, engine::EventSystem::kPadCursorPointer});
  } else if (moving_) {
    // Reached on the first tick with the stick back in the dead zone. With no target in reach the
    // cursor stays where it is.
    moving_ = false;
    if (GameObject* target = SnapTarget(position_))
      if (const auto at = engine::PointerPositionOf(e, *target)) position_ = *at;
    events.DispatchNow(
        {engine::PointerInput::Type::Move, position_, engine::EventSystem::kPadCursorPointer});
  }
  Draw();
}

void PadCursor::Restore(Vec2 position, bool shown, bool moving) {
  position_ = position;
  shown_ = shown;
  // A hidden cursor is never left moving, or the next tick with the stick at rest would snap it.
  // No pointer event is sent here.
  moving_ = shown && moving;
  Draw();
}

void PadCursor::Hide() {
  // Ends the hover only for a cursor that was showing, so repeated calls do nothing more.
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
  // Also true when the object behind the Ref has been destroyed, in which case the cursor is built
  // again.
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
    // The picture lies right under its own pointer and would otherwise be what the pointer hits.
    image.raycastTarget = false;
    sprite_ = cursor.ref();
    sprite = &cursor;
  }
  sprite->SetActive(true);
  engine::MovePivotToScreenPoint(*sprite, position_);
}

}  // namespace vornhold::platform
