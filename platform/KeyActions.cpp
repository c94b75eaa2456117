/*
 * Turns key presses and controller buttons into pointer events on the controls marked for them.
 * The constructor registers Handle as the input's tick handler. Each tick it settles mouse against
 * cursor, advances a waiting upgrade or sale, passes the new presses through the bindings to Do,
 * and last redraws the mark on the picked palette entry. Do finds its target afresh each time
 * among the controls a pointer can reach, so no control is remembered between ticks. What carries
 * over is the pick, the pending action, the mouse position and the cursor.
 */
#include "platform/KeyActions.h"

#include <algorithm>

#include "engine/input/ActionTarget.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/runner/Pointer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "platform/HelpPage.h"

namespace vornhold::platform {

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::PointerInput;
using engine::Vec2;

// The marks the keys' actions go by (see engine::ActionTarget).
constexpr std::string_view kTower = "tower";
constexpr std::string_view kScroll = "scroll";

// The keys' presses and drags go through a pointer of their own, so they leave
// the mouse's gesture and position alone.
void Send(engine::Engine& engine, PointerInput::Type type, Vec2 at) {
  engine.eventSystem().DispatchNow({type, at, EventSystem::kKeyPointer});
}

// These names must equal the `action` text of the ActionTarget on the control. An action without a
// control here gets an empty name, which Reachable answers with null.
std::string_view TargetOf(Action action) {
  switch (action) {
    case Action::Upgrade:
      return "upgrade";
    case Action::Sell:
      return "sell";
    case Action::NextWave:
      return "nextWave";
    case Action::Pause:
      return "pause";
    case Action::Speed:
      return "speed";
    case Action::Confirm:
      return "confirm";
    case Action::Undo:
      return "undo";
    case Action::Redo:
      return "redo";
    case Action::Save:
      return "save";
    case Action::Delete:
      return "delete";
    default:
      return {};
  }
}

}  // namespace

KeyActions::KeyActions(engine::Engine& engine, KeyBindings bindings)
    : engine_(&engine), bindings_(std::move(bindings)), cursor_(engine) {
  // Starts from the present position, so the first tick does not take it for a mouse movement and
  // hide the cursor.
  lastMouse_ = engine.input().mousePosition;
  engine.input().SetTickHandler(
      [this](const std::vector<engine::KeyInput>& keys) { Handle(keys); });
}

KeyActions::~KeyActions() {
  // The handler holds `this`, so it must be gone before the object is.
  engine_->input().SetTickHandler(nullptr);
  // DrawPick puts the mark under a canvas of its own that outlives scene changes, so the canvas
  // has to be destroyed here along with it.
  if (GameObject* mark = pickMark_.get())
    engine_->Destroy(mark->parent() ? *mark->parent() : *mark);
  // Closing the page also gives the game its time scale back.
  if (HelpPage* page = help_.get()) page->Close();
}

KeyActions::State KeyActions::state() const {
  return {pick_, lastMouse_, cursor_.position(), cursor_.shown(), cursor_.moving()};
}

void KeyActions::SetState(const State& state) {
  pick_ = state.pick;
  lastMouse_ = state.lastMouse;
  // State has no field for a pending upgrade or sale, so one left from before must not fire into
  // the restored game.
  pending_.reset();
  cursor_.Restore(state.cursor, state.cursorShown, state.cursorMoving);
}

void KeyActions::Handle(const std::vector<engine::KeyInput>& keys) {
  engine::Input& input = engine_->input();
  // The mouse moved: the controller's cursor gives way to it.
  if (input.mousePosition.x != lastMouse_.x || input.mousePosition.y != lastMouse_.y) {
    lastMouse_ = input.mousePosition;
    cursor_.Hide();
  }
  if (!HelpOpen()) cursor_.Tick();
  // Runs before the keys, so an action set pending in this tick gets its first try in the next.
  // The count goes from 5 to 4, then 3, where the tower is tapped once more, then 2, 1 and 0,
  // where it is given up. That makes five tries; a click that lands ends the wait at once.
  if (pending_) {
    if (Click(TargetOf(pending_->action)) || --pending_->ticksLeft <= 0) {
      pending_.reset();
    } else if (!pending_->tappedAgain && pending_->ticksLeft <= kPanelTicks - 2) {
      // Without this flag the tap would be repeated on the ticks with 2 and 1 left as well.
      pending_->tappedAgain = true;
      Press(pending_->at);
    }
  }
  // With Ctrl held a key is its "ctrl+" name, and only that.
  const bool ctrl = input.Held("leftctrl") || input.Held("rightctrl");
  for (const engine::KeyInput& key : keys) {
    if (!key.down) continue;
    // A text sink gets the key first, and a key it takes triggers no action. Keys pressed with
    // Ctrl, or while the help page is open, go past it to the bindings.
    if (input.textSink && !HelpOpen() && !ctrl && input.textSink(key)) continue;
    // With Ctrl held, "s" is looked up as "ctrl+s", so the action bound to plain "s" stays quiet.
    // Controller buttons and names that already have the prefix are left alone.
    const std::string name = ctrl && !key.key.starts_with("ctrl+") && !key.key.starts_with("pad:")
                                 ? "ctrl+" + key.key
                                 : key.key;
    if (const std::optional<Action> action = bindings_.ActionOf(name)) Do(*action);
  }
  // Comes after the keys so that the mark shows a pick made in this same tick.
  DrawPick();
}

bool KeyActions::HelpOpen() const {
  // The page can also be closed by its own button, so the Ref is asked instead of keeping a flag
  // that could go stale.
  return help_.get() != nullptr;
}

void KeyActions::Do(Action action) {
  // The help page is in front of everything; it takes only what closes it.
  if (HelpOpen()) {
    if (action == Action::Help || action == Action::Back || action == Action::Confirm)
      help_->Close();
    return;
  }
  switch (action) {
    case Action::Tower1:
    case Action::Tower2:
    case Action::Tower3:
    case Action::Tower4:
    case Action::Tower5:
      // Counts from Tower1, so Tower3 gives place 3. This needs the five enumerators to stay
      // consecutive and in order.
      Build(static_cast<int>(action) - static_cast<int>(Action::Tower1) + 1);
      break;
    case Action::Upgrade:
    case Action::Sell:
      // If the panel's button can be reached, it is pressed right away. Otherwise the tower under
      // the pointer is tapped and the action waits for Handle; a newer request replaces one still
      // waiting.
      if (!Click(TargetOf(action)))
        if (const Vec2 at = Pointer(); OverField(at)) {
          Press(at);
          pending_ = Pending{action, at, kPanelTicks};
        }
      break;
    case Action::NextWave:
    case Action::Pause:
    case Action::Speed:
    case Action::Confirm:
    case Action::Undo:
    case Action::Redo:
    case Action::Save:
    case Action::Delete:
      Click(TargetOf(action));
      break;
    case Action::Back:
      engine_->input().PressBack();
      break;
    case Action::Help:
      help_ = engine::Ref<HelpPage>(&HelpPage::Open(*engine_, bindings_));
      break;
    case Action::ScrollLeft:
      Scroll({kScrollNotches, 0});
      break;
    case Action::ScrollRight:
      Scroll({-kScrollNotches, 0});
      break;
    case Action::ScrollUp:
      Scroll({0, kScrollNotches});
      break;
    case Action::ScrollDown:
      Scroll({0, -kScrollNotches});
      break;
    case Action::Tap:
      Tap();
      break;
    case Action::PaletteNext:
      Cycle(1);
      break;
    case Action::PalettePrevious:
      Cycle(-1);
      break;
  }
}

// Goes on past marked controls that cannot be reached, so a hidden one does not block a visible
// one with the same mark. `at` is written only when a control is found.
GameObject* KeyActions::Reachable(std::string_view action, Vec2* at) const {
  if (action.empty()) return nullptr;
  for (engine::ActionTarget* target : engine_->FindObjectsOfType<engine::ActionTarget>()) {
    if (target->action != action) continue;
    GameObject& object = target->gameObject();
    const std::optional<Vec2> point = engine::PointerPositionOf(*engine_, object);
    if (!point || !engine::WhyUnreachable(*engine_, object, *point).empty()) continue;
    if (at) *at = *point;
    return &object;
  }
  return nullptr;
}

// Places count just the reachable entries, by their x on the screen: if the second of five is
// covered, place 2 means the one after it. The stable sort keeps the found order for equal x.
std::vector<GameObject*> KeyActions::Palette() const {
  std::vector<std::pair<float, GameObject*>> entries;
  for (engine::ActionTarget* target : engine_->FindObjectsOfType<engine::ActionTarget>()) {
    if (target->action != kTower) continue;
    GameObject& object = target->gameObject();
    const std::optional<Vec2> point = engine::PointerPositionOf(*engine_, object);
    if (point && engine::WhyUnreachable(*engine_, object, *point).empty())
      entries.emplace_back(point->x, &object);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<GameObject*> out;
  for (const auto& [x, object] : entries) out.push_back(object);
  return out;
}

Vec2 KeyActions::Pointer() const {
  return cursor_.shown() ? cursor_.position() : engine_->input().mousePosition;
}

bool KeyActions::OverField(Vec2 at) const {
  engine::Engine& e = *engine_;
  // The right and lower limits are exclusive: on a screen 1280 wide, x = 1279 is inside and 1280
  // is not.
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(e.screenWidth()) ||
      at.y >= static_cast<float>(e.screenHeight()))
    return false;
  // UI is tested before the world, so a spot under a button or panel never counts as battlefield.
  if (e.eventSystem().RaycastUI(at)) return false;
  const engine::Camera* camera = engine::Camera::main(e);
  return camera && !e.physics().OverlapPoint(camera->ScreenToWorldPoint(at).xy()).empty();
}

void KeyActions::Press(Vec2 at) {
  Send(*engine_, PointerInput::Type::Down, at);
  Send(*engine_, PointerInput::Type::Up, at);
}

bool KeyActions::Click(std::string_view action) {
  Vec2 at;
  if (!Reachable(action, &at)) return false;
  Press(at);
  return true;
}

void KeyActions::Build(int place) {
  const std::vector<GameObject*> palette = Palette();
  // Places start at 1. A place beyond the reachable entries is ignored and leaves the present pick
  // as it was.
  if (place < 1 || static_cast<size_t>(place) > palette.size()) return;
  const Vec2 at = Pointer();
  if (!OverField(at)) {
    // Nowhere to build: the tower is picked for the controller's next tap.
    pick_ = place;
    return;
  }
  const std::optional<Vec2> from =
      engine::PointerPositionOf(*engine_, *palette[static_cast<size_t>(place - 1)]);
  if (!from) return;
  // The drag a finger makes: press on the entry, move onto the spot, let go.
  Send(*engine_, PointerInput::Type::Down, *from);
  Send(*engine_, PointerInput::Type::Move, at);
  Send(*engine_, PointerInput::Type::Up, at);
}

void KeyActions::Scroll(Vec2 notches) {
  Vec2 at;
  if (!Reachable(kScroll, &at)) return;
  // The wheel turns at the map's own reachable point, not at the mouse, so scrolling works
  // wherever the pointer rests.
  PointerInput wheel{PointerInput::Type::Scroll, at, EventSystem::kKeyPointer};
  wheel.scrollDelta = notches;
  engine_->eventSystem().DispatchNow(wheel);
}

void KeyActions::Tap() {
  if (!cursor_.shown()) return;
  const Vec2 at = cursor_.position();
  // A picked tower is built where the cursor is, once; a tap without one
  // is a tap.
  if (pick_ > 0 && OverField(at)) {
    const int place = pick_;
    // Cleared first so that one pick builds once. Build then uses the same point, since the cursor
    // is shown and over the field, and so does not take its branch that picks again.
    pick_ = 0;
    Build(place);
    return;
  }
  // A plain tap uses the cursor's own pointer id, apart from the one the keys press and drag with.
  engine_->eventSystem().DispatchNow(
      {PointerInput::Type::Down, at, EventSystem::kPadCursorPointer});
  engine_->eventSystem().DispatchNow({PointerInput::Type::Up, at, EventSystem::kPadCursorPointer});
}

void KeyActions::Cycle(int step) {
  const int count = static_cast<int>(Palette().size());
  if (count == 0) {
    pick_ = 0;
    return;
  }
  // With nothing picked, a step forward takes the first entry and a step back the last. Otherwise
  // it wraps: of 5 entries, 5 and +1 give (4 + 1 + 5) % 5 + 1 = 1, and 1 and -1 give (0 - 1 + 5) %
  // 5 + 1 = 5. Adding count keeps the remainder from going negative.
  pick_ = pick_ == 0 ? (step > 0 ? 1 : count) : (pick_ - 1 + step + count) % count + 1;
}

void KeyActions::DrawPick() {
  GameObject* entry = nullptr;
  if (pick_ > 0) {
    const std::vector<GameObject*> palette = Palette();
    if (static_cast<size_t>(pick_) <= palette.size())
      entry = palette[static_cast<size_t>(pick_ - 1)];
    else
      pick_ = 0;  // the palette went (the level ended) or shrank
  }
  GameObject* mark = pickMark_.get();
  if (!entry) {
    // Hidden, not destroyed, so the next pick uses it again.
    if (mark) mark->SetActive(false);
    return;
  }
  if (!mark) {
    GameObject& root = engine_->CreateObject("PickCanvas");
    root.AddRectTransform();
    // One below the cursor's order, so the cursor is drawn over the ring.
    root.AddComponent<engine::Canvas>().sortingOrder = PadCursor::kSortingOrder - 1;
    engine_->DontDestroyOnLoad(root);
    mark = &engine_->CreateObject("Pick", &root);
    engine::RectTransform& rt = mark->AddRectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    auto& image = mark->AddComponent<engine::Image>();
    image.sprite = "ui/ring";
    // The ring lies over the entry. If it caught rays it would cover the entry, and Palette would
    // no longer find it reachable.
    image.raycastTarget = false;
    pickMark_ = mark->ref();
  }
  mark->SetActive(true);
  const engine::ScreenRect rect = engine::ScreenRectOf(*entry);
  const float scale = static_cast<float>(engine_->screenHeight()) / 720.0f;
  // Turns screen pixels into units of a canvas 720 high, with a quarter added so the ring stands
  // out around the entry. On a screen 1440 high the scale is 2, and an entry 100 pixels wide gets
  // a ring of 62.5 units. The test avoids dividing by a height of zero.
  if (scale > 0) mark->rectTransform()->sizeDelta = Vec2{rect.width, rect.height} * (1.25f / scale);
  engine::MovePivotToScreenPoint(*mark, rect.center());
}

}  // namespace vornhold::platform
