#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Component;
class Engine;
class GameObject;

// A pointer event from the platform layer or a script, in screen pixels with
// y pointing down and the origin at the top left.
struct PointerInput {
  enum class Type { Down, Move, Up, Scroll };
  Type type;
  Vec2 screen;
  int pointerId = 0;
  Vec2 scrollDelta{};  // Scroll only: wheel movement, y positive away from the user
  // Input for the overlay canvas alone (see EventSystem::SetOverlay).
  bool overlay = false;
};

// Turns pointer input into UI events by hit-testing the canvases, and into
// touches on world colliders when no UI element is hit.
//
// A gesture: Down goes to the nearest pointer-down handler at the hit (that
// object is the press); moving 10 px from the press point begins a drag on
// the nearest drag handler, which then gets every move; Up goes to the press
// as pointer-up, then a drag ends with a drop on the nearest drop handler
// under the pointer before the drag end reaches the dragged object, while an
// undragged release over the press's click handler is a click. A press that
// hits no UI touches the topmost world collider under it instead.
//
// Hovering: the mouse moving with no button down, and the virtual pointers
// (a controller's cursor), come over every pointer-enter handler from the hit
// up through its parents (a button and the card it sits on), or the topmost
// world collider when no UI is hit, and leave them again.
// A hovering pointer is looked at again once a tick, so a panel that opens
// under a still pointer is entered. Fingers do not hover.
class EventSystem {
 public:
  static constexpr float kDragThresholdPixels = 10;
  // Pointers from this id up are the game's own (a key pressing a button, a
  // controller's cursor): they leave the mouse position alone.
  static constexpr int kVirtualPointers = 100;
  // The pointer a key's click or drag goes through, and a controller's cursor.
  static constexpr int kKeyPointer = kVirtualPointers;
  static constexpr int kPadCursorPointer = kVirtualPointers + 1;

  explicit EventSystem(Engine& engine) : engine_(&engine) {}
  // Input from outside (the platform layer, a script): dispatched at the start of the next tick.
  // A hovering pointer's moves between two ticks come down to the last: where it went on the way
  // shows in no frame, and a fast mouse would otherwise queue (and a journal record) hundreds.
  void Queue(PointerInput input);
  // Input the game makes from keys and controller buttons that were queued
  // already: dispatched at once, and never queued, so a recording of the
  // queue does not hold it twice.
  void DispatchNow(const PointerInput& input);
  // What Dispatch will hand out next: an input journal reads it, and a replay puts the recorded
  // input in its place.
  const std::vector<PointerInput>& queued() const { return queued_; }
  std::vector<PointerInput> TakeQueued() { return std::exchange(queued_, {}); }
  // Item 1 of the frame.
  void Dispatch();
  // What a hovering pointer is over: the topmost UI object that takes
  // pointer events there, or else the world object; null for none (or a
  // pointer that does not hover).
  GameObject* hovered(int pointerId) const;
  // Stops a pointer hovering (the mouse left the window, a cursor was hidden).
  void EndHover(int pointerId);
  // Where a hovering pointer last was; nothing when it does not hover.
  std::optional<Vec2> hoverPosition(int pointerId) const;
  // Where every hovering pointer stands. A hover put back at a point enters what lies there at the
  // next dispatch, as a pointer that stood still while a scene was built does: a level built
  // again from a recording starts with the hovers it had.
  std::vector<std::pair<int, Vec2>> hoverPositions() const;
  // Replaces every hover with these, silently: no exit or enter is sent until the next dispatch.
  void RestoreHovers(const std::vector<std::pair<int, Vec2>>& hovers);
  // The topmost UI object that takes pointer events at this point, or null.
  GameObject* RaycastUI(Vec2 screen) const { return Raycast(screen, Reach::All); }
  // A canvas drawn over the game that answers only to input marked `overlay` (the controls of a
  // replay being watched, while the replay's own input plays the game underneath): other input
  // passes through it as if it were not there, and overlay input reaches nothing else. Null
  // (the default) for none.
  void SetOverlay(GameObject* canvasRoot) { overlay_ = canvasRoot; }
  GameObject* overlay() const { return overlay_.get(); }
  // Whether hit-testing can stop at this object: it has a graphic that is a
  // raycast target (labels and icons usually are not).
  static bool TakesRaycasts(const GameObject& object);
  // What the latest press went to: the UI press target (or the hit object
  // when nothing on it takes presses), the touched world object, or null.
  GameObject* lastPressed() const { return lastPressed_.get(); }
  // The gesture in progress for a pointer, or null when it is up.
  const PointerEventData* pointer(int pointerId) const;

 private:
  struct Gesture {
    PointerEventData data;
    Ref<GameObject> worldPressed;
    bool eligibleForClick = false;
    bool overlay = false;
  };
  enum class Reach { All, Game, Overlay };

  GameObject* Raycast(Vec2 screen, Reach reach) const;
  Reach ReachOf(bool overlayInput) const;

  struct Hover {
    PointerEventData data;
    std::vector<Ref<GameObject>> entered;  // the enter handlers it is over, innermost first
    Ref<GameObject> world;                 // the world object it is over
    bool overlay = false;                  // a viewer's own pointer (see SetOverlay)
  };

  void DispatchOne(const PointerInput& input);
  void UpdateHover(int pointerId, Vec2 screen, bool overlay);
  void Down(const PointerInput& input);
  void Move(const PointerInput& input);
  void Up(const PointerInput& input);
  void Scroll(const PointerInput& input);
  GameObject* WorldObjectAt(Vec2 screen) const;
  // World touches reach every enabled component of the touched object.
  static void SendMouse(GameObject& object, void (Component::*hook)());

  Engine* engine_;
  std::vector<PointerInput> queued_;
  std::map<int, Gesture> gestures_;
  std::map<int, Hover> hovers_;
  Ref<GameObject> lastPressed_;
  Ref<GameObject> overlay_;
};

}  // namespace engine
