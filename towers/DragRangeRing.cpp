/*
 * Works out the ring afresh each frame from the drag copy, keeping no state of its own between
 * frames. The copy's highlight decides whether to show it, the catalogue gives the radius, and
 * camera and canvas turn that into a UI size. If one of these is missing, the ring is hidden.
 */
#include "towers/DragRangeRing.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/DragHandeler.h"
#include "towers/TowerCatalog.h"
#include "towers/ValueTower.h"

namespace vornhold {

namespace {

// The radius a built tower of the dragged template would have.
float RadiusOf(const engine::Engine& engine, const ValueTower& value) {
  const Control* control = Control::instance.get();
  const auto* catalog = engine.service<TowerCatalog>();
  if (!control || !catalog || value.valueTower < 0 ||
      static_cast<size_t>(value.valueTower) >= control->prefab_Tower.size())
    return 0;
  const engine::Template* recipe = control->prefab_Tower[static_cast<size_t>(value.valueTower)];
  const TowerSpec* spec = recipe ? catalog->FindTower(recipe->name()) : nullptr;
  // Zero stands for an unknown radius, and Update hides the ring for it.
  return spec ? spec->radius : 0;
}

}  // namespace

void DragRangeRing::Update() {
  engine::GameObject* shown = ring.get();
  if (!shown) return;
  const engine::GameObject* copy = DragHandeler::itemBeingDragged.get();
  const ValueTower* value =
      copy && copy->activeInHierarchy() ? copy->GetComponent<ValueTower>() : nullptr;
  // OnDrag has already judged the spot, so its result is read here instead of testing the spot
  // again.
  const bool overFreeSpot = value && value->sideBlue && value->sideBlue->activeSelf();
  const engine::Camera* camera = engine::Camera::main(engine());
  const float radius = overFreeSpot ? RadiusOf(engine(), *value) : 0;
  const std::optional<engine::Vec2> at =
      overFreeSpot ? engine::PivotScreenPoint(*copy) : std::nullopt;
  // The walk goes on to the root without stopping, so the outermost canvas is the one kept.
  const engine::Canvas* canvas = nullptr;
  for (engine::GameObject* o = shown; o; o = o->parent())
    if (engine::Canvas* c = o->GetComponent<engine::Canvas>()) canvas = c;
  if (radius <= 0 || !at || !camera || !canvas || canvas->scaleFactor() <= 0) {
    if (shown->activeSelf()) shown->SetActive(false);
    return;
  }
  if (!shown->activeSelf()) shown->SetActive(true);
  // World radius to screen pixels, then to canvas units: radius 2 at 100 pixels per unit and a
  // scale factor of 2 gives 2.1 * 2 * 100 / 2 = 210.
  const float side = kSpriteRadii * radius * camera->pixelsPerUnit() / canvas->scaleFactor();
  if (engine::RectTransform* rect = shown->rectTransform()) rect->sizeDelta = {side, side};
  engine::MovePivotToScreenPoint(*shown, *at);
}

void DragRangeRing::Inspect(engine::Inspector& in) {
  in("ring", ring);
}

}  // namespace vornhold
