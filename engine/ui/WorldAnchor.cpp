#include "engine/ui/WorldAnchor.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace engine {

void WorldAnchor::Follow() {
  GameObject* world = target.get();
  const Camera* camera = Camera::main(engine());
  RectTransform* rect = gameObject().rectTransform();
  if (!world || !camera || !rect) return;
  const Canvas* canvas = nullptr;
  const GameObject* parent = gameObject().parent();
  const std::optional<RectFrame> parentFrame = parent ? FrameOf(*parent, &canvas) : std::nullopt;
  if (!canvas) canvas = gameObject().GetComponent<Canvas>();
  if (!canvas || canvas->scaleFactor() <= 0) return;
  const float canvasPerWorld = camera->pixelsPerUnit() / canvas->scaleFactor();
  const Vec2 size = worldSize * canvasPerWorld;
  const Vec2 screen = camera->WorldToScreenPoint(world->transform().position());
  if (placed_ && parentFrame && placed_->screen == screen && placed_->parent == *parentFrame &&
      placed_->rect.sizeDelta == size && placed_->rect == *rect)
    return;
  rect->sizeDelta = size;
  placed_.reset();
  if (!parentFrame) return;
  MovePivotToScreenPoint(gameObject(), *parentFrame, screen);
  placed_ = Placed{screen, *parentFrame, *rect};
}

void WorldAnchor::Inspect(Inspector& in) {
  in("target", target);
  in("worldSize", worldSize);
}

}  // namespace engine
