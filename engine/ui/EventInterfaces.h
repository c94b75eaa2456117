#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/scene/GameObject.h"

namespace engine {

// What the event system knows about one pointer, from its press to its
// release. Handlers receive the same record for every event of a gesture.
struct PointerEventData {
  Vec2 position;       // screen pixels, y down
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 scrollDelta;    // wheel movement of a scroll event, y positive away from the user
  int pointerId = 0;
  Ref<GameObject> pointerPress;  // the object that took the press (or a click handler)
  Ref<GameObject> pointerDrag;   // the object that would take or takes the drag
  Ref<GameObject> pointerEnter;  // the UI object under the pointer at the last event
  bool dragging = false;
  bool used = false;  // a handler may mark the event as dealt with

  void Use() { used = true; }
};

// Handler interfaces. A component derives from Component and from the ones it
// handles; an event goes to the nearest object (the hit one or an ancestor)
// with an enabled component that handles it, and to every such component on
// that object.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent at the press to the object that would take a drag, so that a finger
// landing on a gliding list can stop it.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

// A hovering pointer comes over the object (the nearest handler of what it
// hits) and leaves it: a button lights up, a tooltip opens.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
