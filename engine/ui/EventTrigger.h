#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Lets a scene bind listeners to an object's pointer and drag events without
// a component of its own, e.g. a snap scroller's drag and drag-end calls on
// a scroll view. Like any handler it takes the events for its object, so it
// also makes the object the target for all of them.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
  VH_COMPONENT(EventTrigger)
 public:
  Event<PointerEventData&> onPointerDown, onPointerUp, onPointerClick;
  Event<PointerEventData&> onBeginDrag, onDrag, onEndDrag, onDrop;

  void OnPointerDown(PointerEventData& data) override { onPointerDown.Invoke(data); }
  void OnPointerUp(PointerEventData& data) override { onPointerUp.Invoke(data); }
  void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
  void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
  void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
  void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }
  void OnDrop(PointerEventData& data) override { onDrop.Invoke(data); }
};

}  // namespace engine
