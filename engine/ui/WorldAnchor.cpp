/*
 * Each frame sizes and places a UI rectangle from a world object's position, by way of the camera
 * and the canvas scale.
 */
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
  // The walk goes on to the root, so the outermost canvas wins.
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) canvas = c;
  if (!canvas || canvas->scaleFactor() <= 0) return;
  // At 100 pixels per world unit and a scale factor of 2, one world unit is 50 canvas units.
  const float canvasPerWorld = camera->pixelsPerUnit() / canvas->scaleFactor();
  rect->sizeDelta = worldSize * canvasPerWorld;
  MovePivotToScreenPoint(gameObject(), camera->WorldToScreenPoint(world->transform().position()));
}

void WorldAnchor::Inspect(Inspector& in) {
  in("target", target);
  in("worldSize", worldSize);
}

}  // namespace engine
