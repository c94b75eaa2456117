/*
 * Lets a tap call Control's RemovePre_Choose and then move Control's panel to this component's own
 * posOut at once; with no Control it does nothing.
 */
#include "towers/DelPrefab.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "towers/Control.h"

namespace vornhold {

void DelPrefab::OnMouseUpAsButton() {
  Control* control = Control::instance.get();
  if (!control) return;
  control->RemovePre_Choose();
  if (engine::GameObject* panel = control->panel_control.get())
    engine().tweens().MoveAnchored(*panel, posOut, 0).SetEase(engine::Ease::OutBack);
  control->delPrefabUpSell = false;
}

void DelPrefab::Inspect(engine::Inspector& in) {
  in("posOut", posOut);
}

}  // namespace vornhold
