#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A clickable control. A click is a press and a release over the same button;
// a button that is not interactable ignores presses and clicks (the renderer
// greys it out).
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
  VH_COMPONENT(Button)
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // the graphic tinted for the button's states
  Event<> onClick;

  // Held down right now, for drawing.
  bool pressed() const { return pressed_; }
  // A hovering pointer (the mouse, a controller's cursor) is over it: it lights up.
  bool hovered() const { return hovering_ > 0; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  void Inspect(Inspector& in) override;

 protected:
  void OnDisable() override {
    pressed_ = false;
    hovering_ = 0;
  }

 private:
  bool pressed_ = false;
  int hovering_ = 0;  // pointers over it
};

// Calls `method` on `target` at every click for as long as the target exists;
// a listener must not outlive the component it calls into.
template <class T>
void AddClickListener(Button& button, T& target, void (T::*method)()) {
  button.onClick.AddListener([ref = Ref<T>(&target), method] {
    if (T* t = ref.get()) (t->*method)();
  });
}

}  // namespace engine
