/*
 * Turns pointer events into a held-down state for drawing and a click call for listeners.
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
  // Tested again because the button may have been disabled since the press.
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::Inspect(Inspector& in) {
  in("interactable", interactable);
  in("targetGraphic", targetGraphic);
  in.ReadOnly("pressed", pressed_);
}

}  // namespace engine
