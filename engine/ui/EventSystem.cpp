/*
 * Turns pointer input into handler calls on UI objects and mouse hooks on world objects. Input
 * waits in a queue until Dispatch, or goes straight through DispatchNow; both end in DispatchOne,
 * which keeps a gesture per held pointer and a hover per hovering one. Each event raycasts the
 * canvases for a hit, climbs from it to the nearest object that handles the event, and runs that
 * object's handlers. Handlers can change the scene and these records, so state is copied or
 * settled before many of the calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// A disabled mask does not clip, so its children can be hit outside its rect.
bool Clips(const GameObject& object) {
  const RectMask2D* mask = object.GetComponent<RectMask2D>();
  return mask && mask->enabled();
}

// Visits a canvas tree in drawing order (parent before children, siblings in
// order), so the last object hit is the one drawn on top.
void HitWalk(const GameObject& object, const RectFrame& frame, std::optional<ScreenRect> clip,
             Vec2 point, const GameObject*& hit) {
  // Skips the whole subtree, so children of an inactive or dying object cannot be hit either.
  if (!object.activeSelf() || object.pendingDestroy()) return;
  const ScreenRect rect = frame.screen();
  if (Clips(object)) {
    // Nested masks narrow the clip: a point must lie inside every enabled mask above an object to
    // hit it.
    clip = clip ? clip->Intersect(rect) : rect;
    if (!clip->Contains(point)) return;  // nothing below can be seen here
  }
  // The cheap tests first: most objects are nowhere near the point.
  if (rect.Contains(point) && (!clip || clip->Contains(point)) &&
      EventSystem::TakesRaycasts(object))
    hit = &object;
  // Children are walked even when the point misses this rect, since without a mask they may stick
  // out of it. A later hit overwrites an earlier one.
  for (const auto& child : object.children())
    HitWalk(*child, ChildFrame(frame, *child), clip, point, hit);
}

template <class H>
bool Handles(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The hit object or its nearest ancestor that handles H.
template <class... H>
GameObject* FindHandler(GameObject* from) {
  // Starts at the hit object itself. With several interfaces, one of them is enough for an object
  // to match.
  for (GameObject* o = from; o; o = o->parent())
    if (o->activeInHierarchy() && (Handles<H>(*o) || ...)) return o;
  return nullptr;
}

// Calls the handler on every enabled H component of `target`. Handlers may
// disable or destroy things, so the receivers are taken first and checked
// again before each call.
template <class H>
void Execute(GameObject* target, PointerEventData& data, void (H::*handler)(PointerEventData&)) {
  if (!target) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
  for (const Ref<Component>& r : receivers) {
    // The reference gives null once the component is destroyed, and an earlier receiver may also
    // have disabled it.
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // Cleared before each receiver, so after the loop the flag tells only what the last one called
    // did.
    data.used = false;
    (dynamic_cast<H*>(c)->*handler)(data);
  }
}

}  // namespace

bool EventSystem::TakesRaycasts(const GameObject& object) {
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get());
        g && g->raycastTarget && g->isActiveAndEnabled())
      return true;
  return false;
}

// Without an overlay every canvas is open to every pointer. With one, overlay input reaches that
// canvas alone and all other input passes it by.
EventSystem::Reach EventSystem::ReachOf(bool overlayInput) const {
  if (!overlay_) return Reach::All;
  return overlayInput ? Reach::Overlay : Reach::Game;
}

// Returns the topmost UI object under a screen point among the canvases that `reach` allows, or
// null. Canvases are tried from the top down, and the first with a hit ends the search.
GameObject* EventSystem::Raycast(Vec2 screen, Reach reach) const {
  const GameObject* overlay = overlay_.get();
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : engine_->FindObjectsOfType<Canvas>()) {
    const GameObject* parent = canvas->gameObject().parent();
    // A nested canvas is hit as part of its root's walk, so its own sorting order plays no part
    // here.
    if (parent && parent->GetComponentInParent<Canvas>()) continue;  // walked with its root
    const bool isOverlay = overlay && &canvas->gameObject() == overlay;
    if ((reach == Reach::Game && isOverlay) || (reach == Reach::Overlay && !isOverlay)) continue;
    canvases.push_back(canvas);
  }
  // Ascending and stable, then read backwards: with orders 0, 5, 5 the second 5 is tried first,
  // then the other 5, then 0.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  // Equal sorting orders: the canvas created later is drawn later, on top.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const GameObject* hit = nullptr;
    HitWalk((*it)->gameObject(), CanvasFrame(**it), std::nullopt, screen, hit);
    if (hit) return const_cast<GameObject*>(hit);
  }
  return nullptr;
}

// Needs a main camera to turn the screen point into a world point; without one nothing in the
// world can be hit.
GameObject* EventSystem::WorldObjectAt(Vec2 screen) const {
  const Camera* camera = Camera::main(*engine_);
  if (!camera) return nullptr;
  const std::vector<Collider2D*> hits =
      engine_->physics().OverlapPoint(camera->ScreenToWorldPoint(screen).xy());
  // Read from the back, so of several overlapping colliders the last usable one in the list wins.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && !(*it)->gameObject().pendingDestroy())
      return &(*it)->gameObject();
  return nullptr;
}

// Calls one mouse hook on the object's components. References are gathered first because a hook
// may destroy components or change the list; each is checked just before its call.
void EventSystem::SendMouse(GameObject& object, void (Component::*hook)()) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object.components()) receivers.emplace_back(c.get());
  for (const Ref<Component>& r : receivers)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) (c->*hook)();
}

// Null unless the pointer is held. Up removes the gesture before it calls handlers, so they too
// get null for the released pointer.
const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = gestures_.find(pointerId);
  return it == gestures_.end() ? nullptr : &it->second.data;
}

void EventSystem::Dispatch() {
  std::vector<PointerInput> inputs;
  // Emptying the queue first means input queued by a handler waits for the next Dispatch instead
  // of extending this one.
  inputs.swap(queued_);
  std::vector<int> moved;
  for (const PointerInput& input : inputs) {
    DispatchOne(input);
    moved.push_back(input.pointerId);
  }
  // What moved under a still pointer is entered or left once a tick.
  std::vector<std::tuple<int, Vec2, bool>> still;
  // Copied out because UpdateHover runs handlers that may add or end hovers during the loop; the
  // check below skips those that ended meanwhile.
  for (const auto& [id, hover] : hovers_)
    if (std::find(moved.begin(), moved.end(), id) == moved.end())
      still.emplace_back(id, hover.data.position, hover.overlay);
  for (const auto& [id, at, overlay] : still)
    if (hovers_.contains(id)) UpdateHover(id, at, overlay);
}

void EventSystem::Queue(PointerInput input) {
  // Merges hover moves so that only the newest waits: Move A, Move B leaves just B. Moves of a
  // held pointer are all kept, because a drag needs its path.
  if (input.type == PointerInput::Type::Move && !gestures_.contains(input.pointerId)) {
    auto last = queued_.end();
    bool pressed = false;
    for (auto it = queued_.begin(); it != queued_.end(); ++it) {
      if (it->pointerId != input.pointerId) continue;
      // A press still in the queue has no gesture yet, so the queue is searched for it. After
      // Down, Move A, Move B, both moves stay.
      pressed =
          pressed || it->type == PointerInput::Type::Down || it->type == PointerInput::Type::Up;
      last = it;
    }
    // Only a move that is this pointer's latest entry is replaced; after a Scroll the earlier move
    // stays, so the scroll keeps its place in the order.
    if (!pressed && last != queued_.end() && last->type == PointerInput::Type::Move &&
        last->overlay == input.overlay)
      queued_.erase(last);
  }
  queued_.push_back(input);
}

// Runs ahead of anything still queued.
void EventSystem::DispatchNow(const PointerInput& input) {
  DispatchOne(input);
}

void EventSystem::DispatchOne(const PointerInput& input) {
  // The game's own pointers leave the mouse position alone.
  if (input.pointerId < kVirtualPointers) engine_->input().mousePosition = input.screen;
  // A move with nothing held is a hover; presses alone (a finger, a script's
  // taps) never start one, so a run without a mouse pays nothing for it.
  const bool hoverMove =
      input.type == PointerInput::Type::Move && !gestures_.contains(input.pointerId);
  switch (input.type) {
    case PointerInput::Type::Down:
      Down(input);
      break;
    case PointerInput::Type::Move:
      Move(input);
      break;
    case PointerInput::Type::Up:
      Up(input);
      break;
    case PointerInput::Type::Scroll:
      Scroll(input);
      break;
  }
  // Fingers leave the screen between touches; only the mouse and the game's
  // own pointers hover.
  const bool hovers = input.pointerId == 0 || input.pointerId >= kVirtualPointers;
  // Once hovering, a pointer is refreshed after presses, releases and scrolls too, since their
  // handlers may have changed what lies under it.
  if (hovers && (hoverMove || hovers_.contains(input.pointerId)))
    UpdateHover(input.pointerId, input.screen, input.overlay);
}

GameObject* EventSystem::hovered(int pointerId) const {
  auto it = hovers_.find(pointerId);
  if (it == hovers_.end()) return nullptr;
  // UI comes before the world. Either reference may be null by now if its object was destroyed.
  if (GameObject* ui = it->second.data.pointerEnter.get()) return ui;
  return it->second.world.get();
}

std::optional<Vec2> EventSystem::hoverPosition(int pointerId) const {
  auto it = hovers_.find(pointerId);
  if (it == hovers_.end()) return std::nullopt;
  return it->second.data.position;
}

// Overlay pointers are left out. The pairs can be handed back to RestoreHovers.
std::vector<std::pair<int, Vec2>> EventSystem::hoverPositions() const {
  std::vector<std::pair<int, Vec2>> out;
  for (const auto& [id, hover] : hovers_)
    if (!hover.overlay) out.emplace_back(id, hover.data.position);
  return out;
}

// Sends no enter or exit calls. The entered lists start empty, so the next hover update sends
// enter calls for whatever is then under the pointer.
void EventSystem::RestoreHovers(const std::vector<std::pair<int, Vec2>>& hovers) {
  hovers_.clear();
  for (const auto& [id, at] : hovers) {
    Hover& hover = hovers_[id];
    hover.data.position = at;
    hover.data.pointerId = id;
  }
}

void EventSystem::EndHover(int pointerId) {
  auto it = hovers_.find(pointerId);
  if (it == hovers_.end()) return;
  // Taken out before the exit calls, so handlers already see the pointer as gone and may change
  // the hovers freely.
  Hover hover = std::move(it->second);
  hovers_.erase(it);
  for (const Ref<GameObject>& entered : hover.entered)
    if (GameObject* object = entered.get())
      Execute(object, hover.data, &IPointerExitHandler::OnPointerExit);
  if (GameObject* world = hover.world.get()) SendMouse(*world, &Component::OnMouseExit);
}

void EventSystem::UpdateHover(int pointerId, Vec2 screen, bool overlay) {
  Hover& hover = hovers_[pointerId];
  hover.data.delta = screen - hover.data.position;
  hover.data.position = screen;
  hover.data.pointerId = pointerId;
  hover.overlay = overlay;
  const Reach reach = ReachOf(overlay);
  GameObject* hit = Raycast(screen, reach);
  hover.data.pointerEnter = hit;
  // Every handling object from the hit up to the root, innermost first, so a parent stays entered
  // while the pointer is over its child.
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->parent())
    if (o->activeInHierarchy() &&
        (Handles<IPointerEnterHandler>(*o) || Handles<IPointerExitHandler>(*o)))
      chain.emplace_back(o);
  // The world is looked at only when no UI was hit, and never for a pointer confined to the
  // overlay.
  GameObject* world = hit || reach == Reach::Overlay ? nullptr : WorldObjectAt(screen);
  const auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    for (const Ref<GameObject>& r : list)
      if (r.get() == object) return true;
    return false;
  };
  // What it left hears so first, innermost first; then what it came over,
  // outermost first. Handlers may open or close things, so each target is
  // checked again as it is reached.
  const std::vector<Ref<GameObject>> before = std::move(hover.entered);
  // From here the calls use local copies, and the new state is stored before the first of them.
  // Going from {label, panel} to {icon, panel}, label gets an exit, icon an enter, and panel
  // nothing.
  const PointerEventData data = hover.data;
  hover.entered = chain;
  const Ref<GameObject> worldBefore = hover.world;
  hover.world = world;
  PointerEventData event = data;
  for (const Ref<GameObject>& old : before)
    if (GameObject* object = old.get(); object && !contains(chain, object))
      Execute(object, event, &IPointerExitHandler::OnPointerExit);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (GameObject* object = it->get(); object && !contains(before, object))
      Execute(object, event, &IPointerEnterHandler::OnPointerEnter);
  if (GameObject* old = worldBefore.get(); old != world) {
    if (old) SendMouse(*old, &Component::OnMouseExit);
    if (world) SendMouse(*world, &Component::OnMouseEnter);
  }
}

void EventSystem::Down(const PointerInput& input) {
  // A press without a release (a lost touch) is released where it last was.
  if (auto it = gestures_.find(input.pointerId); it != gestures_.end())
    Up({PointerInput::Type::Up, it->second.data.position, input.pointerId, {}, it->second.overlay});

  Gesture& g = gestures_[input.pointerId];
  g.data.position = g.data.pressPosition = input.screen;
  g.data.pointerId = input.pointerId;
  g.overlay = input.overlay;
  // The press decides which canvases the gesture can reach; its later moves and its release use
  // the same setting.
  const Reach reach = ReachOf(input.overlay);
  GameObject* hit = Raycast(input.screen, reach);
  g.data.pointerEnter = hit;
  if (!hit) {
    GameObject* touched = reach == Reach::Overlay ? nullptr : WorldObjectAt(input.screen);
    // Remembered so that Up can tell whether the release is over the same world object.
    g.worldPressed = touched;
    lastPressed_ = touched;
    if (touched) SendMouse(*touched, &Component::OnMouseDown);
    return;
  }
  g.eligibleForClick = true;
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  Execute(press, g.data, &IPointerDownHandler::OnPointerDown);
  // A click handler that takes no presses still owns the gesture's click.
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  g.data.pointerPress = press;
  // Falls back to the plain hit when nothing handles the press or click.
  lastPressed_ = press ? press : hit;
  // May be a different object from the press, such as a list around a button. It is only a
  // candidate until the pointer has moved far enough.
  GameObject* drag = FindHandler<IBeginDragHandler, IDragHandler>(hit);
  g.data.pointerDrag = drag;
  Execute(drag, g.data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(const PointerInput& input) {
  auto it = gestures_.find(input.pointerId);
  if (it == gestures_.end()) return;  // hovering: nothing takes it
  Gesture& g = it->second;
  // Taken before the position is overwritten, or it would be zero.
  g.data.delta = input.screen - g.data.position;
  g.data.position = input.screen;
  g.data.pointerEnter = Raycast(input.screen, ReachOf(g.overlay));
  GameObject* drag = g.data.pointerDrag.get();
  // Measured from the press, not the last move, so small steps add up: with a threshold of 10,
  // steps of 4, 4 and 4 in one direction start the drag at the third.
  if (drag && !g.data.dragging &&
      (input.screen - g.data.pressPosition).Length() >= kDragThresholdPixels) {
    // The handler still sees `dragging` as false. The same move then also sends the first OnDrag.
    Execute(drag, g.data, &IBeginDragHandler::OnBeginDrag);
    g.data.dragging = true;
    g.eligibleForClick = false;
    // The press is released when something else takes the gesture as a drag,
    // so a button in a scrolled list lets go as the list starts moving.
    if (GameObject* press = g.data.pointerPress.get(); press && press != drag) {
      Execute(press, g.data, &IPointerUpHandler::OnPointerUp);
      // Cleared so that Up does not send the release a second time.
      g.data.pointerPress = nullptr;
    }
  }
  if (g.data.dragging) Execute(g.data.pointerDrag.get(), g.data, &IDragHandler::OnDrag);
}

void EventSystem::Up(const PointerInput& input) {
  auto it = gestures_.find(input.pointerId);
  if (it == gestures_.end()) return;
  // Removed before any handler runs, so a handler that starts a new press with this pointer gets a
  // fresh gesture.
  Gesture g = std::move(it->second);
  gestures_.erase(it);
  g.data.delta = input.screen - g.data.position;
  g.data.position = input.screen;
  GameObject* hit = Raycast(input.screen, ReachOf(g.overlay));
  g.data.pointerEnter = hit;

  GameObject* press = g.data.pointerPress.get();
  Execute(press, g.data, &IPointerUpHandler::OnPointerUp);
  // The release may land on a child, such as a button's label, as long as its nearest click
  // handler is the pressed object. A gesture that became a drag never clicks.
  if (!g.data.dragging && g.eligibleForClick && press &&
      FindHandler<IPointerClickHandler>(hit) == press)
    Execute(press, g.data, &IPointerClickHandler::OnPointerClick);
  if (g.data.dragging) {
    // The slot hears of the drop before the dragged object hears the end.
    Execute(FindHandler<IDropHandler>(hit), g.data, &IDropHandler::OnDrop);
    Execute(g.data.pointerDrag.get(), g.data, &IEndDragHandler::OnEndDrag);
  }
  if (GameObject* pressed = g.worldPressed.get(); pressed && WorldObjectAt(input.screen) == pressed)
    SendMouse(*pressed, &Component::OnMouseUpAsButton);
}

// Uses a record of its own, so scrolling during a press leaves the gesture's data untouched.
void EventSystem::Scroll(const PointerInput& input) {
  PointerEventData data;
  data.position = data.pressPosition = input.screen;
  data.pointerId = input.pointerId;
  data.scrollDelta = input.scrollDelta;
  GameObject* hit = Raycast(input.screen, ReachOf(input.overlay));
  data.pointerEnter = hit;
  Execute(FindHandler<IScrollHandler>(hit), data, &IScrollHandler::OnScroll);
}

}  // namespace engine
