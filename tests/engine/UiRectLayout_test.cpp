/*
 * Checks how anchors, pivot, position, size and scale turn into a rectangle in screen pixels.
 * Layout runs down the parent chain from the canvas: each object is placed in its parent's
 * rectangle, and scales along the way multiply. Canvas units have y up and screen pixels y down,
 * so expected y values are measured from the top. Rectangles are computed on request, so the tests
 * change a transform or the screen size and read the result at once without a tick.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/UiTestSupport.h"

namespace engine {

// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in ScreenRect's own
// namespace and not in the unnamed one below.
void PrintTo(const ScreenRect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}

namespace {

using testing_ui::UiScene;

::testing::AssertionResult Near(const ScreenRect& actual, const ScreenRect& expected) {
  // Scaling is float arithmetic, so edges are compared to within a thousandth of a pixel rather
  // than exactly.
  const float eps = 1e-3f;
  if (std::fabs(actual.x - expected.x) < eps && std::fabs(actual.y - expected.y) < eps &&
      std::fabs(actual.width - expected.width) < eps &&
      std::fabs(actual.height - expected.height) < eps)
    return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "actual {" << actual.x << ", " << actual.y << ", " << actual.width << " x "
          << actual.height << "}, expected {" << expected.x << ", " << expected.y << ", "
          << expected.width << " x " << expected.height << "}";
  return failure;
}

struct AnchorCase {
  const char* what;
  // The size is added to the span between the anchors: stretched over 1280 with -20 gives 1260,
  // and with -1300 gives -20, which counts as empty. For the top-right case the pivot lands at
  // canvas (1275, 715), so the box starts at x 1275 - 50 = 1225 and y 720 - 715 = 5.
  RectTransform rect;  // anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
  ScreenRect expected;
};

// On the 1280x720 reference screen a canvas unit is a pixel, with y flipped.
const AnchorCase kAnchorCases[] = {
    {"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}}, {590, 310, 100, 100}},
    {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}}, {10, 660, 30, 40}},
    {"stretched with margins",
     {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}},
     {10, 10, 1260, 700}},
    {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}}, {1225, 5, 50, 20}},
    {"positive y moves up the screen",
     {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 100}, {100, 100}},
     {590, 210, 100, 100}},
    {"horizontal strip", {{0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 60}}, {0, 330, 1280, 60}},
    {"pivot at its bottom-right",
     {{.5f, .5f}, {.5f, .5f}, {1, 0}, {0, 0}, {100, 50}},
     {540, 310, 100, 50}},
    {"inverted size covers nothing", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-1300, 0}}, {}},
};

TEST(UiRectLayout, AnchorsPivotPositionAndSize) {
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.what);
    UiScene ui;
    GameObject& box = ui.engine.CreateObject("Box", &ui.canvasObject);
    box.AddRectTransform() = c.rect;
    const ScreenRect rect = ScreenRectOf(box);
    // An empty expectation accepts any empty rectangle; where it lies is not compared.
    if (c.expected.empty()) {
      EXPECT_TRUE(rect.empty());
    } else {
      EXPECT_TRUE(Near(rect, c.expected));
    }
  }
}

struct ScaleCase {
  const char* what;
  Vec3 parentScale;
  Vec3 childScale;
  Vec2 childPivot;
  // Doubling about the bottom-left pivot spans canvas 100 to 300, so the top is 720 - 300 = 420.
  // Halving the parent pulls the child towards (640, 360): x becomes 640 - 540 / 2 = 370 and y
  // becomes 360 + 160 / 2 = 440.
  ScreenRect expected;
};

// The parent is a full-screen panel pivoting on the screen centre; the child a
// 100-unit square whose bottom-left sits at canvas (100, 100).
const ScaleCase kScaleCases[] = {
    {"unscaled", {1, 1, 1}, {1, 1, 1}, {0, 0}, {100, 520, 100, 100}},
    {"own scale grows about its pivot", {1, 1, 1}, {2, 2, 1}, {0, 0}, {100, 420, 200, 200}},
    {"own scale about a centred pivot", {1, 1, 1}, {2, 2, 1}, {.5f, .5f}, {50, 470, 200, 200}},
    {"mirrored scale keeps the area", {1, 1, 1}, {-1, 1, 1}, {.5f, .5f}, {100, 520, 100, 100}},
    {"parent scale shrinks towards its pivot",
     {.5f, .5f, 1},
     {1, 1, 1},
     {0, 0},
     {370, 440, 50, 50}},
    {"zero own scale", {1, 1, 1}, {0, 0, 1}, {0, 0}, {}},
    {"zero parent scale", {0, 0, 1}, {1, 1, 1}, {0, 0}, {}},
    {"one axis at zero", {1, 1, 1}, {1, 0, 1}, {0, 0}, {}},
};

TEST(UiRectLayout, ScaleOfObjectAndAncestors) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.what);
    UiScene ui;
    GameObject& panel = ui.engine.CreateObject("Panel", &ui.canvasObject);
    panel.AddRectTransform() = {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}};
    panel.transform().localScale = c.parentScale;
    GameObject& box = ui.Box("Box", panel, {0, 0}, {100, 100});
    RectTransform& rt = *box.rectTransform();
    rt.pivot = c.childPivot;
    // The position places the pivot, so it moves along with it: a centred pivot goes to (150,
    // 150). This keeps the unscaled square's corner at (100, 100) and leaves scale as the one
    // difference between the cases.
    rt.anchoredPosition = {100 + 100 * c.childPivot.x, 100 + 100 * c.childPivot.y};
    box.transform().localScale = c.childScale;
    const ScreenRect rect = ScreenRectOf(box);
    if (c.expected.empty()) {
      EXPECT_TRUE(rect.empty());
      // Not even its own centre is inside an empty rectangle, so a collapsed object cannot be hit.
      EXPECT_FALSE(rect.Contains(rect.center()));
    } else {
      EXPECT_TRUE(Near(rect, c.expected));
    }
  }
}

TEST(UiRectLayout, CanvasScalesWithScreenHeight) {
  UiScene ui;
  GameObject& centred = ui.engine.CreateObject("Centred", &ui.canvasObject);
  centred.AddRectTransform() = {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}};
  GameObject& corner = ui.engine.CreateObject("Corner", &ui.canvasObject);
  corner.AddRectTransform() = {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}};

  // The scale is the height ratio, 1080 / 720 = 1.5. The 100-unit box becomes 150 px and stays
  // centred: (1920 - 150) / 2 = 885 and (1080 - 150) / 2 = 465.
  ui.engine.SetScreenSize(1920, 1080);
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 1.5f);
  EXPECT_TRUE(Near(ScreenRectOf(centred), {885, 465, 150, 150}));
  EXPECT_TRUE(Near(ScreenRectOf(ui.canvasObject), {0, 0, 1920, 1080}));

  // A wider phone: same height in canvas units, more width; the corner box
  // keeps its distance to the right edge.
  ui.engine.SetScreenSize(2560, 1080);
  EXPECT_NEAR(ui.canvas->size().x, 2560 / 1.5f, 1e-3);
  // The margin of 5 units is 7.5 px and the width of 50 is 75 px, so x is 2560 - 7.5 - 75 =
  // 2477.5.
  EXPECT_TRUE(Near(ScreenRectOf(corner), {2477.5f, 7.5f, 75, 30}));
}

TEST(UiRectLayout, NestingAndObjectsWithoutRectTransform) {
  UiScene ui;
  GameObject& parent = ui.Box("Parent", {100, 100}, {200, 200});
  GameObject& corner = ui.engine.CreateObject("Corner", &parent);
  corner.AddRectTransform() = {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}};
  // The parent's top-right corner is canvas (300, 300), which gives x 300 - 50 = 250 and y 720 -
  // 300 = 420.
  EXPECT_TRUE(Near(ScreenRectOf(corner), {250, 420, 50, 50}));

  GameObject& plain = ui.engine.CreateObject("Plain", &parent);  // no RectTransform
  // An object without a RectTransform takes its parent's rectangle unchanged, so children anchored
  // inside it land where they would directly under the parent.
  EXPECT_TRUE(Near(ScreenRectOf(plain), ScreenRectOf(parent)));
  GameObject& inPlain = ui.engine.CreateObject("InPlain", &plain);
  inPlain.AddRectTransform() = {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}};
  EXPECT_TRUE(Near(ScreenRectOf(inPlain), {250, 420, 50, 50}));

  GameObject& world = ui.engine.CreateObject("World");
  world.AddRectTransform();
  // With no canvas above it there is nothing to lay out in. Callers get an empty rectangle and no
  // pivot point, so they must check before reading the point.
  EXPECT_TRUE(ScreenRectOf(world).empty());
  EXPECT_FALSE(PivotScreenPoint(world).has_value());
}

TEST(UiRectLayout, MovePivotToScreenPointUnderScaledParents) {
  UiScene ui;
  GameObject& panel = ui.Box("Panel", {200, 100}, {400, 300});
  // Different factors per axis, so a move that mixed up the axes or skipped the parent's scale
  // would miss the target.
  panel.transform().localScale = {0.5f, 0.25f, 1};
  GameObject& item = ui.Box("Item", panel, {10, 10}, {40, 40});
  item.rectTransform()->pivot = {.5f, .5f};

  MovePivotToScreenPoint(item, {400, 300});
  ASSERT_TRUE(PivotScreenPoint(item).has_value());
  EXPECT_NEAR(PivotScreenPoint(item)->x, 400, 1e-3);
  EXPECT_NEAR(PivotScreenPoint(item)->y, 300, 1e-3);
  // With a centred pivot, the centre of the rectangle has to land on the same point.
  EXPECT_NEAR(ScreenRectOf(item).center().x, 400, 1e-3);

  // A plain object gets a RectTransform that still stretches over its parent.
  GameObject& plain = ui.engine.CreateObject("Plain", &ui.canvasObject);
  // The pivot starts at the screen centre (640, 360), so this shifts the full-screen rectangle by
  // 10 px each way.
  MovePivotToScreenPoint(plain, {650, 370});
  EXPECT_TRUE(Near(ScreenRectOf(plain), {10, 10, 1280, 720}));
}

TEST(UiRectLayout, HalfOpenContainment) {
  // Spans x 10 to 40 and y 20 to 60. The left and top edges belong to it, the right and bottom
  // ones do not, so a point on a shared edge hits one of two neighbours.
  const ScreenRect r{10, 20, 30, 40};
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_FALSE(r.Contains({40, 30}));  // right edge belongs to the neighbour
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
  // The overlap runs from (30, 50) to the first rectangle's far corner (40, 60).
  EXPECT_TRUE(Near(r.Intersect({30, 50, 100, 100}), {30, 50, 10, 10}));
  EXPECT_TRUE(r.Intersect({100, 100, 5, 5}).empty());
}

}  // namespace
}  // namespace engine
