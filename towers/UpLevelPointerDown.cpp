/*
 * Passes the press on to the current Control instance, or drops it when there is none.
 */
#include "towers/UpLevelPointerDown.h"

#include "towers/Control.h"

namespace vornhold {

void UpLevelPointerDown::OnPointerDown(engine::PointerEventData&) {
  if (Control* control = Control::instance.get()) control->UpLevel();
}

}  // namespace vornhold
