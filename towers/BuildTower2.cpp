/*
 * Sets Control's countTower to 1, then calls UpLevel; without a Control, nothing happens.
 */
#include "towers/BuildTower2.h"

#include "towers/Control.h"

namespace vornhold {

void BuildTower2::OnMouseUpAsButton() {
  Control* control = Control::instance.get();
  if (!control) return;
  control->countTower = 1;
  control->UpLevel();
}

}  // namespace vornhold
