/*
 * Each frame, projects a world object's position through the main camera, sizes the UI object to
 * match the camera's zoom and moves its pivot to that point. Two caches cut the work: the parent's
 * frame is rebuilt only when the screen size or something in the ancestor chain changes, and the
 * object's layout is rewritten only when the point, that frame, the size or the layout itself
 * differs from last time.
 */
#include "engine/ui/WorldAnchor.h"

#include <cstring>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

namespace {

// Bit for bit: a value that reads the same gives the same frame (and a -0 that became 0 only
// costs working the frame out again).
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Walks the live ancestors in step with the remembered chain. Remembered pointers are compared
// here but not followed, so they may outlive their objects.
bool WorldAnchor::ParentFrameHolds(const GameObject& parent) const {
  if (!parentFrame_ || parentFrame_->screenWidth != engine().screenWidth() ||
      parentFrame_->screenHeight != engine().screenHeight())
    return false;
  const GameObject* o = &parent;
  for (const Link& link : parentFrame_->chain) {
    if (o != link.object) return false;
    const RectTransform* rect = const_cast<GameObject*>(o)->rectTransform();
    if (rect ? !(link.hasRect && Same(link.rect, *rect)) : link.hasRect) return false;
    const Canvas* canvas = o->GetComponent<Canvas>();
    if (!Same(o->transform().localScale, link.scale) || canvas != link.canvas ||
        (canvas && !Same(canvas->referenceResolution, link.reference)))
      return false;
    o = o->parent();
  }
  // Ancestors left over mean the old top of the chain now has a parent.
  return o == nullptr;
}

void WorldAnchor::Follow() {
  GameObject* world = target.get();
  const Camera* camera = Camera::main(engine());
  RectTransform* rect = gameObject().rectTransform();
  if (!world || !camera || !rect) return;
  const GameObject* parent = gameObject().parent();
  if (parent && !ParentFrameHolds(*parent)) {
    ParentFrame remembered;
    remembered.screenWidth = engine().screenWidth();
    remembered.screenHeight = engine().screenHeight();
    for (const GameObject* o = parent; o; o = o->parent()) {
      const RectTransform* r = const_cast<GameObject*>(o)->rectTransform();
      const Canvas* c = o->GetComponent<Canvas>();
      remembered.chain.push_back({o, r != nullptr, r ? *r : RectTransform{},
                                  o->transform().localScale, c,
                                  c ? c->referenceResolution : Vec2{}});
    }
    remembered.frame = FrameOf(*parent, &remembered.outermost);
    parentFrame_ = std::move(remembered);
  }
  if (!parent) parentFrame_.reset();
  const Canvas* canvas = parent ? parentFrame_->outermost : nullptr;
  const std::optional<RectFrame> parentFrame = parent ? parentFrame_->frame : std::nullopt;
  if (!canvas) canvas = gameObject().GetComponent<Canvas>();
  if (!canvas || canvas->scaleFactor() <= 0) return;
  // At 100 pixels per world unit and a scale factor of 2, one world unit is 50 canvas units.
  const float canvasPerWorld = camera->pixelsPerUnit() / canvas->scaleFactor();
  const Vec2 size = worldSize * canvasPerWorld;
  const Vec2 screen = camera->WorldToScreenPoint(world->transform().position());
  // The live layout is compared too, so a change made to it by other code is put right on the next
  // call.
  if (placed_ && parentFrame && Same(placed_->screen, screen) &&
      Same(placed_->parent, *parentFrame) && Same(placed_->rect.sizeDelta, size) &&
      Same(placed_->rect, *rect))
    return;
  rect->sizeDelta = size;
  placed_.reset();
  if (!parentFrame) return;
  MovePivotToScreenPoint(gameObject(), *parentFrame, screen);
  // Taken after the move, so the copy holds the position just written and matches next time.
  placed_ = Placed{screen, *parentFrame, *rect};
}

void WorldAnchor::Inspect(Inspector& in) {
  in("target", target);
  in("worldSize", worldSize);
}

}  // namespace engine
