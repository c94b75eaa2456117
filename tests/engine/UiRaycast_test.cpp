/*
 * Checks which object a canvas point hits when graphics overlap. Drawing order decides: later
 * siblings cover earlier ones, children cover their parent, and a canvas with a higher sorting
 * order covers one with a lower. Objects that are hidden, disabled, scaled to nothing, pending
 * destruction or clipped by a mask are passed over, and the search goes on to what lies beneath.
 * The raycast is asked directly, with no pointer events and no tick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiTestSupport.h"

namespace engine {
namespace {

using testing_ui::UiScene;

// Takes canvas units with y up and converts them to the screen pixels the raycast wants. The
// result is null where nothing is hit, so a caller that reads the name counts on a hit.
GameObject* HitAt(UiScene& ui, Vec2 canvasPoint) {
  return ui.engine.eventSystem().RaycastUI(UiScene::Screen(canvasPoint));
}

// Two overlapping boxes, "Back" created first; the point (150, 150) is in both.
struct OverlapCase {
  const char* what;
  // Applied once both boxes exist and just before the raycast, so its effect must show without a
  // tick.
  std::function<void(UiScene&, GameObject& back, GameObject& front)> change;
  const char* expected;  // name of the hit object, or nullptr
};

const OverlapCase kOverlapCases[] = {
    {"the later sibling is drawn on top", [](UiScene&, GameObject&, GameObject&) {}, "Front"},
    {"an inactive front is skipped",
     [](UiScene&, GameObject&, GameObject& front) { front.SetActive(false); }, "Back"},
    {"a disabled graphic is skipped",
     [](UiScene&, GameObject&, GameObject& front) {
       front.GetComponent<Image>()->SetEnabled(false);
     },
     "Back"},
    {"raycastTarget off lets the pointer through",
     [](UiScene&, GameObject&, GameObject& front) {
       front.GetComponent<Image>()->raycastTarget = false;
     },
     "Back"},
    {"a zero-scaled front is skipped",
     [](UiScene&, GameObject&, GameObject& front) {
       // A zero scale leaves the box no area, so no point can be inside it.
       front.transform().localScale = {0, 0, 1};
     },
     "Back"},
    {"an object pending destruction is skipped",
     [](UiScene& ui, GameObject&, GameObject& front) { ui.engine.Destroy(front); }, "Back"},
    {"a transparent image still blocks",
     [](UiScene&, GameObject&, GameObject& front) { front.GetComponent<Image>()->color.a = 0; },
     "Front"},
    {"a child of the back box is drawn after it but before the front",
     [](UiScene& ui, GameObject& back, GameObject& front) {
       ui.Box("BackChild", back, {0, 0}, {100, 100});
       // Front would cover the child as well; hiding it leaves the choice between Back and its
       // child.
       front.SetActive(false);
     },
     "BackChild"},
    {"the parent's later sibling covers the parent's children",
     [](UiScene& ui, GameObject& back, GameObject&) {
       // The child covers (100, 100) to (200, 200), so the point is in all three boxes. Back's
       // whole subtree is drawn before Front, however deep the child sits.
       ui.Box("BackChild", back, {0, 0}, {100, 100});
     },
     "Front"},
    {"nothing at all when both are hidden",
     [](UiScene&, GameObject& back, GameObject& front) {
       back.SetActive(false);
       front.SetActive(false);
     },
     nullptr},
    {"a hidden canvas takes nothing",
     [](UiScene& ui, GameObject&, GameObject&) { ui.canvasObject.SetActive(false); }, nullptr},
};

TEST(UiRaycast, TopmostVisibleTargetWins) {
  for (const OverlapCase& c : kOverlapCases) {
    SCOPED_TRACE(c.what);
    UiScene ui;
    GameObject& back = ui.Box("Back", {100, 100}, {100, 100});
    GameObject& front = ui.Box("Front", {120, 120}, {100, 100});
    c.change(ui, back, front);
    GameObject* hit = HitAt(ui, {150, 150});
    // A null expectation is handled apart because there is no object whose name could be compared.
    if (!c.expected) {
      EXPECT_EQ(hit, nullptr);
    } else {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->name(), c.expected);
    }
  }
}

TEST(UiRaycast, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
  UiScene ui;
  ui.canvas->sortingOrder = 5;
  ui.Box("Low", {0, 0}, {400, 400});
  GameObject& other = ui.engine.CreateObject("Other");
  Canvas& otherCanvas = other.AddComponent<Canvas>();
  ui.Box("High", other, {0, 0}, {400, 400});

  // The other canvas was created later, yet with 0 against 5 it lies underneath; at 6 it comes out
  // on top. Changing the order takes effect at the next raycast.
  otherCanvas.sortingOrder = 0;
  EXPECT_EQ(HitAt(ui, {10, 10})->name(), "Low");
  otherCanvas.sortingOrder = 6;
  EXPECT_EQ(HitAt(ui, {10, 10})->name(), "High");
  // Nothing of the top canvas under the point: the one below answers.
  ui.Box("LowOnly", {500, 500}, {50, 50});
  // High ends at 400, so (510, 510) is outside it.
  EXPECT_EQ(HitAt(ui, {510, 510})->name(), "LowOnly");
}

TEST(UiRaycast, TextTakesHitsUnlessTurnedOff) {
  UiScene ui;
  ui.Box("Button", {0, 0}, {200, 100});
  GameObject& label = ui.engine.CreateObject("Label", &ui.canvasObject);
  label.AddComponent<Text>();  // stretched over the whole canvas
  // Label is the later sibling and so covers the button, even though it has no text set.
  EXPECT_EQ(HitAt(ui, {10, 10})->name(), "Label");
  label.GetComponent<Text>()->raycastTarget = false;
  EXPECT_EQ(HitAt(ui, {10, 10})->name(), "Button");
}

TEST(UiRaycast, RectMaskClipsItsDescendants) {
  UiScene ui;
  GameObject& back = ui.Box("Back", {0, 0}, {1280, 720});
  (void)back;
  GameObject& viewport = ui.engine.CreateObject("Viewport", &ui.canvasObject);
  // Bottom-left anchors and pivot put the viewport at (100, 100) to (300, 300) in canvas units.
  // Item then spans x 250 to 450, and just its first 50 units are inside the mask.
  viewport.AddRectTransform() = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}};
  viewport.AddComponent<RectMask2D>();
  ui.Box("Item", viewport, {150, 0}, {200, 100});  // sticks out to the right

  EXPECT_EQ(HitAt(ui, {260, 150})->name(), "Item");
  EXPECT_EQ(HitAt(ui, {350, 150})->name(), "Back");  // the clipped part is not there
  // With the mask off, the same point that fell through to Back hits the overhanging part of Item.
  viewport.GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(HitAt(ui, {350, 150})->name(), "Item");
}

}  // namespace
}  // namespace engine
