/*
 * Turns pointer events into a pressed flag, a hover count and the onClick call; the flag and count
 * are what drawing reads.
 */
#include "engine/ui/Button.h"

#include "engine/inspect/Inspector.h"

namespace engine {

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = interactable;
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
  // The button may have been turned off since the press, so the click checks again.
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
  ++hovering_;
}

void Button::OnPointerExit(PointerEventData&) {
  // One that was turned off meanwhile counts from nothing again.
  if (hovering_ > 0) --hovering_;
}

void Button::Inspect(Inspector& in) {
  in("interactable", interactable);
  in("targetGraphic", targetGraphic);
  in.ReadOnly("pressed", pressed_);
  in.ReadOnly("hovered", hovered());
}

}  // namespace engine
