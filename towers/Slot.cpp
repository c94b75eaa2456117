/*
 * Accepts a tower dragged onto a build spot. The drop first gives Control the spot and the copy's
 * valueTower, then builds with UpLevel if the slot is free and canPlaceTower agrees.
 */
#include "towers/Slot.h"

#include "engine/inspect/Inspector.h"
#include "towers/Control.h"
#include "towers/DragHandeler.h"
#include "towers/ValueTower.h"

namespace vornhold {

engine::GameObject* Slot::item() const {
  const auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front().get();
}

void Slot::OnDrop(engine::PointerEventData&) {
  Control* control = Control::instance.get();
  engine::GameObject* copy = DragHandeler::itemBeingDragged.get();
  if (!control || !copy) return;
  control->index = value;
  if (auto* v = copy->GetComponent<ValueTower>()) control->countTower = v->valueTower;
  if (item() || !control->canPlaceTower()) return;
  // The copy becomes the child that item() finds, so later drops here are refused.
  copy->SetParent(&gameObject());
  control->UpLevel();
  copy->SetActive(false);
}

void Slot::Inspect(engine::Inspector& in) {
  in("value", value);
  in.ReadOnly("item", engine::Ref<engine::GameObject>(item()));
}

}  // namespace vornhold
