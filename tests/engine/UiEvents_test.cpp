/*
 * Checks how queued pointer input turns into UI events, button clicks and touches on world
 * colliders. A test builds a scene, queues presses, moves and releases in screen pixels with a
 * tick after most of them, and then compares a log or the button state with what is expected.
 * Logging components and click listeners append to a list that the test reads, so the order of
 * events across objects is checked too. Tests with world colliders tick once before the first
 * press so that the physics step has taken them in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiTestSupport.h"

namespace engine {
namespace {

using testing_ui::DropLog;
using testing_ui::EventLog;
using testing_ui::UiScene;
using Log = std::vector<std::string>;

// Takes drags only, like a scroll view around buttons.
class DragOnly : public Component,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  VH_COMPONENT(DragOnly)
 public:
  explicit DragOnly(Log& log) : log_(&log) {}
  void OnBeginDrag(PointerEventData&) override { log_->push_back("List.BeginDrag"); }
  void OnDrag(PointerEventData&) override { log_->push_back("List.Drag"); }
  void OnEndDrag(PointerEventData&) override { log_->push_back("List.EndDrag"); }

 private:
  Log* log_;
};

// Overrides mouse hooks instead of the pointer interfaces, so its lines show that a touch went on
// past the UI to a collider.
class MouseLog : public Component {
  VH_COMPONENT(MouseLog)
 public:
  explicit MouseLog(Log& log) : log_(&log) {}

 protected:
  void OnMouseDown() override { log_->push_back(gameObject().name() + ".MouseDown"); }
  void OnMouseUpAsButton() override { log_->push_back(gameObject().name() + ".UpAsButton"); }

 private:
  Log* log_;
};

class ButtonScene : public UiScene {
 public:
  ButtonScene() {
    a = AddButton("A", {100, 100});
    b = AddButton("B", {400, 100});
    GameObject& label = engine.CreateObject("Label", &a->gameObject());
    label.AddComponent<Text>().text = "Play";  // stretched over A, takes the hit
  }
  Button* AddButton(const char* name, Vec2 at) {
    Button& button = Box(name, at, {200, 100}).AddComponent<Button>();
    // The listener holds this and the bare name pointer, so the scene must stay where it is and
    // the name must outlive it, as the literals do.
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return &button;
  }
  Button* a;
  Button* b;
  Log clicks;
};

// between runs while the button is held, after the press and before the release; nullptr leaves it
// empty, and the test then skips it.
struct ClickCase {
  const char* what;
  Vec2 releaseAt;  // canvas units
  std::function<void(ButtonScene&)> between;
  Log expected;
};

// A spans x 100 to 300 and y 100 to 200, so {110, 190} is near its top left corner but still
// inside; {450, 150} is on B, and {800, 600} is on neither.
const ClickCase kClickCases[] = {
    {"released where pressed", {150, 150}, nullptr, {"A"}},
    {"released over the label on the button", {110, 190}, nullptr, {"A"}},
    {"released over another button", {450, 150}, nullptr, {}},
    {"released over nothing", {800, 600}, nullptr, {}},
    {"made non-interactable while held",
     {150, 150},
     [](ButtonScene& s) { s.a->interactable = false; },
     {}},
    {"hidden while held",
     {150, 150},
     [](ButtonScene& s) { s.a->gameObject().SetActive(false); },
     {}},
};

TEST(UiEvents, ClickNeedsTheReleaseOverThePressedButton) {
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.what);
    ButtonScene s;
    s.Down(UiScene::Screen({150, 150}));
    EXPECT_TRUE(s.a->pressed());
    if (c.between) c.between(s);
    s.Up(UiScene::Screen(c.releaseAt));
    EXPECT_EQ(s.clicks, c.expected);
    // Even the releases that don't click must clear the pressed state, that of the hidden button
    // included.
    EXPECT_FALSE(s.a->pressed());
    EXPECT_FALSE(s.b->pressed());
  }
}

TEST(UiEvents, NonInteractableButtonIgnoresPressesAndClicks) {
  ButtonScene s;
  s.a->interactable = false;
  s.Down(UiScene::Screen({150, 150}));
  EXPECT_FALSE(s.a->pressed());
  s.Up(UiScene::Screen({150, 150}));
  EXPECT_TRUE(s.clicks.empty());
  // It still covers what lies beneath: the press went to it, not through.
  EXPECT_EQ(s.engine.eventSystem().lastPressed(), &s.a->gameObject());

  s.a->interactable = true;
  s.Tap(UiScene::Screen({150, 150}));
  EXPECT_EQ(s.clicks, Log{"A"});
}

TEST(UiEvents, NearestHandlerTakesTheEventAndListenersRunOncePerClick) {
  UiScene ui;
  Log log;
  GameObject& outer = ui.Box("Outer", {0, 0}, {600, 600});
  outer.AddComponent<EventLog>(log);
  GameObject& inner = ui.Box("Inner", outer, {0, 0}, {300, 300});
  inner.AddComponent<EventLog>(log);
  ui.Box("Icon", inner, {0, 0}, {100, 100});  // no handler of its own

  // The point lies in all three boxes. Icon has no handler, so the event climbs to its parent
  // Inner and stops there, and Outer logs nothing.
  ui.Tap(UiScene::Screen({50, 50}));
  EXPECT_EQ(log, (Log{"Inner.Down", "Inner.Up", "Inner.Click"}));
  log.clear();
  ui.Tap(UiScene::Screen({400, 400}));
  EXPECT_EQ(log, (Log{"Outer.Down", "Outer.Up", "Outer.Click"}));
}

class DragScene : public UiScene {
 public:
  DragScene() {
    Box("Entry", {100, 100}, {100, 100}).AddComponent<EventLog>(log);
    Box("Slot", {600, 100}, {100, 100}).AddComponent<DropLog>(log);
  }
  Log log;
};

TEST(UiEvents, DragBeginsPastTheThresholdAndTheDropComesBeforeTheDragEnd) {
  DragScene s;
  s.Down(UiScene::Screen({150, 150}));
  s.MoveTo(UiScene::Screen({155, 153}));  // under 10 px: still a press
  EXPECT_EQ(s.log, Log{"Entry.Down"});
  // Reaching the threshold is enough, and the move that begins the drag also counts as a drag: the
  // three moves from here give one BeginDrag and three Drags.
  s.MoveTo(UiScene::Screen({160, 150}));  // exactly 10 px from the press
  s.MoveTo(UiScene::Screen({400, 150}));
  s.MoveTo(UiScene::Screen({650, 150}));
  // Must be read before the release, after which pointer(0) is null. The delta covers the last
  // move only: 650 - 400 = 250.
  const PointerEventData* pointer = s.engine.eventSystem().pointer(0);
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->dragging);
  EXPECT_EQ(pointer->pressPosition, UiScene::Screen({150, 150}));
  EXPECT_EQ(pointer->delta, Vec2(250, 0));
  s.Up(UiScene::Screen({650, 150}));
  // No Click follows, although EventLog would record one: a press that became a drag doesn't
  // click.
  EXPECT_EQ(s.log, (Log{"Entry.Down", "Entry.BeginDrag", "Entry.Drag", "Entry.Drag", "Entry.Drag",
                        "Entry.Up", "Slot.Drop", "Entry.EndDrag"}));
  EXPECT_EQ(s.engine.eventSystem().pointer(0), nullptr);
}

TEST(UiEvents, DragReleasedAwayFromASlotOnlyEnds) {
  DragScene s;
  // Two even moves pass {525, 325} and end at {900, 500} in canvas units, clear of Slot, so there
  // are two Drags and no Drop.
  s.DragPath(UiScene::Screen({150, 150}), UiScene::Screen({900, 500}), 2);
  EXPECT_EQ(s.log, (Log{"Entry.Down", "Entry.BeginDrag", "Entry.Drag", "Entry.Drag", "Entry.Up",
                        "Entry.EndDrag"}));
}

TEST(UiEvents, ButtonInADraggedListLetsGoWithoutAClick) {
  UiScene ui;
  Log log;
  GameObject& list = ui.Box("List", {0, 0}, {800, 400});
  list.AddComponent<DragOnly>(log);
  Button& item = ui.Box("Item", list, {100, 100}, {200, 100}).AddComponent<Button>();
  item.onClick.AddListener([&] { log.push_back("Item.Click"); });

  ui.Down(UiScene::Screen({150, 150}));
  EXPECT_TRUE(item.pressed());
  // Item takes no drags, so this 40 px move starts one on its parent List, and the button gives up
  // its press at that moment. The release 40 px back adds no Drag.
  ui.MoveTo(UiScene::Screen({190, 150}));
  EXPECT_FALSE(item.pressed());
  ui.Up(UiScene::Screen({150, 150}));  // back over the item: still no click
  EXPECT_EQ(log, (Log{"List.BeginDrag", "List.Drag", "List.EndDrag"}));

  log.clear();
  ui.Tap(UiScene::Screen({150, 150}));
  EXPECT_EQ(log, Log{"Item.Click"});
}

TEST(UiEvents, PointerPositionReachesInput) {
  UiScene ui;
  ui.Send(PointerInput::Type::Move, {12, 34});  // hovering, no press
  // All three inputs wait for the same tick, so Input shows just the last position.
  ui.Send(PointerInput::Type::Down, {56, 78});
  ui.Send(PointerInput::Type::Move, {90, 12});
  ui.engine.Tick();
  EXPECT_EQ(ui.engine.input().mousePosition, Vec2(90, 12));
}

// World (2, 1) is screen (784, 288): 72 px per unit at orthographic size 5.
class WorldTouchScene : public UiScene {
 public:
  WorldTouchScene() {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    // World touches depend on a camera with this tag; one case in the table below takes it away to
    // show that.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();
    spot = &AddCollider("Spot", {2, 1});
  }
  GameObject& AddCollider(const char* name, Vec3 at) {
    GameObject& object = engine.CreateObject(name);
    object.transform().localPosition = at;
    object.AddComponent<BoxCollider2D>();
    object.AddComponent<MouseLog>(log);
    return object;
  }
  static constexpr Vec2 kSpot{784, 288};
  GameObject* spot;
  Log log;
};

struct WorldCase {
  const char* what;
  std::function<void(WorldTouchScene&)> setup;
  Vec2 releaseAt;
  Log expected;
};

const WorldCase kWorldCases[] = {
    {"a tap on the collider",
     nullptr,
     WorldTouchScene::kSpot,
     {"Spot.MouseDown", "Spot.UpAsButton"}},
    {"released off the collider", nullptr, {100, 100}, {"Spot.MouseDown"}},
    {"UI over the collider takes the touch",
     [](WorldTouchScene& s) {
       // The spot is canvas point {784, 432}, since 720 - 288 = 432, which lies within the panel's
       // 700 to 900 by 400 to 500.
       s.Box("Panel", {700, 400}, {200, 100});
     },
     WorldTouchScene::kSpot,
     {}},
    {"UI that is no raycast target lets it through",
     [](WorldTouchScene& s) {
       s.Box("Panel", {700, 400}, {200, 100}).GetComponent<Image>()->raycastTarget = false;
     },
     WorldTouchScene::kSpot,
     {"Spot.MouseDown", "Spot.UpAsButton"}},
    {"the topmost of two overlapping colliders",
     [](WorldTouchScene& s) {
       // Its centre is 0.2 units, about 14 px, right of Spot's, so both cover the point; only the
       // one added later hears the touch.
       s.AddCollider("Tower", {2.2f, 1});
     },
     WorldTouchScene::kSpot,
     {"Tower.MouseDown", "Tower.UpAsButton"}},
    {"no main camera, no world touches",
     [](WorldTouchScene& s) { s.engine.Find("Main Camera")->SetTag("Untagged"); },
     WorldTouchScene::kSpot,
     {}},
    {"a disabled component hears nothing",
     [](WorldTouchScene& s) { s.spot->GetComponent<MouseLog>()->SetEnabled(false); },
     WorldTouchScene::kSpot,
     {}},
};

TEST(UiEvents, TouchesThatMissTheUiReachWorldColliders) {
  for (const WorldCase& c : kWorldCases) {
    SCOPED_TRACE(c.what);
    WorldTouchScene s;
    // Setup comes before the tick so that a collider it adds has settled too.
    if (c.setup) c.setup(s);
    s.engine.Tick();  // colliders settle in the physics step
    s.Down(WorldTouchScene::kSpot);
    s.Up(c.releaseAt);
    EXPECT_EQ(s.log, c.expected);
  }
}

TEST(UiEvents, LastPressedNamesWhatThePressWentTo) {
  WorldTouchScene s;
  Button& button = s.Box("Button", {0, 0}, {100, 100}).AddComponent<Button>();
  s.engine.Tick();
  s.Tap(UiScene::Screen({50, 50}));
  EXPECT_EQ(s.engine.eventSystem().lastPressed(), &button.gameObject());
  s.Tap(WorldTouchScene::kSpot);
  EXPECT_EQ(s.engine.eventSystem().lastPressed(), s.spot);
  // A press on nothing resets lastPressed instead of leaving the spot there.
  s.Tap(UiScene::Screen({1200, 700}));
  EXPECT_EQ(s.engine.eventSystem().lastPressed(), nullptr);
}

}  // namespace
}  // namespace engine

// A fast mouse sends many moves between two frames; where it went on the way shows in no frame,
// so a hovering pointer's moves come down to its last one. Presses and drags keep every move.
TEST(UiEvents, AHoveringPointersMovesBetweenTwoTicksComeDownToTheLast) {
  using Type = engine::PointerInput::Type;
  engine::testing_ui::UiScene ui;
  engine::EventSystem& events = ui.engine.eventSystem();
  auto types = [&events] {
    std::vector<std::pair<Type, int>> out;
    for (const engine::PointerInput& p : events.queued())
      out.emplace_back(p.type, static_cast<int>(p.screen.x));
    return out;
  };
  events.Queue({Type::Move, {10, 5}, 0});
  // Pointer 1's move in between doesn't stop the merging: pointer 0's 10 and 30 are dropped, and
  // its 40 lands behind 20.
  events.Queue({Type::Move, {20, 5}, 1});
  events.Queue({Type::Move, {30, 5}, 0});
  events.Queue({Type::Move, {40, 5}, 0});
  EXPECT_EQ(types(), (std::vector<std::pair<Type, int>>{{Type::Move, 20}, {Type::Move, 40}}));
  ui.engine.Tick();

  events.Queue({Type::Down, {50, 5}, 0});
  events.Queue({Type::Move, {60, 5}, 0});
  events.Queue({Type::Move, {70, 5}, 0});
  EXPECT_EQ(types().size(), 3u) << "a press's moves are a drag's";
  ui.engine.Tick();
  // The Down is no longer queued, so the rule has to know that pointer 0 is still held rather than
  // look for a press in the queue.
  events.Queue({Type::Move, {80, 5}, 0});
  events.Queue({Type::Move, {90, 5}, 0});
  EXPECT_EQ(types().size(), 2u) << "so are the moves of a pointer held down";
}
