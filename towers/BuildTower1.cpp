/*
 * Sets Control's countTower to 0, then calls UpLevel; without a Control, nothing happens.
 */
#include "towers/BuildTower1.h"

#include "towers/Control.h"

namespace vornhold {

void BuildTower1::OnMouseUpAsButton() {
  Control* control = Control::instance.get();
  if (!control) return;
  control->countTower = 0;
  control->UpLevel();
}

}  // namespace vornhold
