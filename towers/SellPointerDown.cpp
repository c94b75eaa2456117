/*
 * Forwards a press to Control::Sell_gun, and does nothing without a Control.
 */
#include "towers/SellPointerDown.h"

#include "towers/Control.h"

namespace vornhold {

void SellPointerDown::OnPointerDown(engine::PointerEventData&) {
  if (Control* control = Control::instance.get()) control->Sell_gun();
}

}  // namespace vornhold
