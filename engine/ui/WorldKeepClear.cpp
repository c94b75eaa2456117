/*
 * Shifts a world object's look vertically so its box on the screen stays off rectangles gathered
 * once in Start. Settle begins again from the look's built height each time, tries the shifts that
 * just clear each rectangle, smallest first, and takes the first that fits. Start switches the
 * component off when the whole rise is already clear.
 */
#include "engine/ui/WorldKeepClear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TaggedRects.h"

namespace engine {

namespace {

// Half a pixel of overlap on either axis is tolerated, so rounding at touching edges does not
// count.
bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  const ScreenRect both = a.Intersect(b);
  return both.width > 0.5f && both.height > 0.5f;
}

}  // namespace

void WorldKeepClear::Start() {
  if (GameObject* shown = look.get()) ownY_ = shown->transform().localPosition.y;
  started_ = true;
  camera_ = Camera::main(engine());
  // The scene's shared look at the HUD, when it has one.
  if (TaggedRects* shared = engine().FindObjectOfType<TaggedRects>()) {
    avoid_ = shared->Of(avoidTag);
  } else {
    avoid_.clear();
    for (const GameObject* o : engine().FindGameObjectsWithTag(avoidTag))
      if (o->activeInHierarchy())
        if (const ScreenRect r = ScreenRectOf(*o); !r.empty()) avoid_.push_back(r);
  }
  Settle();
  // Its whole way up clear of everything, it is left alone from now on.
  if (const Camera* camera = camera_.get(); camera && look) {
    const float ppu = camera->pixelsPerUnit();
    const Vec2 centre = camera->WorldToScreenPoint(look->transform().position());
    const float w = worldSize.x * ppu, h = worldSize.y * ppu, rise = riseUnits * ppu;
    // The box swept upward: with h 50, rise 100 and the centre at y 300, it spans 175 to 325.
    const ScreenRect way{centre.x - w / 2, centre.y - h / 2 - rise, w, h + rise};
    if (std::none_of(avoid_.begin(), avoid_.end(),
                     [&way](const ScreenRect& r) { return Overlaps(way, r); }))
      SetEnabled(false);
  }
}

void WorldKeepClear::Settle() {
  GameObject* shown = look.get();
  const Camera* camera = camera_.get();
  if (!shown || !camera || !started_) return;
  Transform& at = shown->transform();
  // Undoes the last shift before measuring; otherwise the box would be judged from where it was
  // pushed to.
  at.localPosition.y = ownY_;
  const float ppu = camera->pixelsPerUnit();
  const Vec2 centre = camera->WorldToScreenPoint(at.position());
  const float w = worldSize.x * ppu, h = worldSize.y * ppu;
  const ScreenRect box{centre.x - w / 2, centre.y - h / 2, w, h};
  std::vector<ScreenRect> avoid;
  // The look moves only vertically, so a rectangle wholly to one side can't be hit at any shift.
  for (const ScreenRect& r : avoid_)
    if (r.x < box.x + box.width && box.x < r.x + r.width) avoid.push_back(r);
  if (std::none_of(avoid.begin(), avoid.end(),
                   [&box](const ScreenRect& r) { return Overlaps(box, r); }))
    return;
  // Down the screen is positive: below each one, or above it.
  std::vector<float> shifts{0};
  for (const ScreenRect& r : avoid) {
    // For a box from 100 to 150, a rectangle from 120 to 150 and a gap of 4, the shifts are 54
    // down and -34 up, so up is tried first.
    shifts.push_back(r.y + r.height + gap - box.y);
    shifts.push_back(r.y - gap - (box.y + box.height));
  }
  std::stable_sort(shifts.begin(), shifts.end(),
                   [](float a, float b) { return std::fabs(a) < std::fabs(b); });
  const float screenH = static_cast<float>(engine().screenHeight());
  for (const float shift : shifts) {
    ScreenRect moved = box;
    moved.y += shift;
    // Pushed off the screen it would only be lost at the edge, not clear.
    if (shift != 0 && (moved.y < 0 || moved.y + moved.height > screenH)) continue;
    // A shift that clears one rectangle may land on another, so each is tested against them all.
    // If none passes, the look stays at its built height.
    if (std::none_of(avoid.begin(), avoid.end(),
                     [&moved](const ScreenRect& r) { return Overlaps(moved, r); })) {
      const GameObject* parent = shown->parent();
      const float scale = parent ? std::fabs(parent->transform().lossyScale().y) : 1.0f;
      // Pixels become the parent's units, with the sign flipped because world y points up: -34 at
      // 100 pixels per unit under a scale of 2 raises the look by 0.17.
      if (shift != 0 && scale > 0) at.localPosition.y = ownY_ - shift / ppu / scale;
      return;
    }
  }
}

void WorldKeepClear::Inspect(Inspector& in) {
  in("look", look);
  in("worldSize", worldSize);
  in("avoidTag", avoidTag);
  in("gap", gap);
  in("riseUnits", riseUnits);
}

}  // namespace engine
