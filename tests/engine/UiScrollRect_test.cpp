/*
 * Scrolls a list by setter, drag and glide and checks where its content ends up. Scrolling right
 * or up moves the content to negative positions, down to -800 and -600, which the normalized
 * position maps to 1 on each axis. A drag moves the content while it is held; after the release,
 * inertia and the spring of an elastic list carry on tick by tick. Most checks therefore follow
 * one pattern: drag, look, run some seconds, look again.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/UiTestSupport.h"

namespace engine {
namespace {

using testing_ui::UiScene;

// A 400x300 view at canvas (100, 100) over 1200x900 content anchored at its
// bottom-left corner: 800 units hidden across, 600 up.
class ScrollScene : public UiScene {
 public:
  ScrollScene() {
    GameObject& view = Box("Scroll", {100, 100}, {400, 300});
    view.AddComponent<RectMask2D>();
    scroll = &view.AddComponent<ScrollRect>();
    GameObject& c = engine.CreateObject("Content", &view);
    c.AddRectTransform() = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1200, 900}};
    scroll->content = c.ref();
    content = c.rectTransform();
    // One tick before the test begins, so that it starts with a list that has already been through
    // an update.
    engine.Tick();
  }
  void Run(float seconds) {
    // Counts 60 ticks to a second. Rounding keeps a product that falls just short of a whole
    // number from losing a tick.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.Tick();
  }
  // The centre of the view: canvas (300, 250), so y is 720 - 250 = 470.
  static constexpr Vec2 kInside{300, 470};  // screen pixels inside the view

  ScrollRect* scroll;
  RectTransform* content;
};

struct NormalizedCase {
  Vec2 normalized;
  // The hidden length times the normalized value, negated: 0.5 * 800 gives -400 and 0.25 * 600
  // gives -150. Values outside 0 to 1 are kept, so -0.5 gives +300.
  Vec2 contentPosition;
};

const NormalizedCase kNormalizedCases[] = {
    {{0, 0}, {0, 0}},
    {{1, 1}, {-800, -600}},
    {{0.5f, 0.25f}, {-400, -150}},
    {{1.25f, -0.5f}, {-1000, 300}},  // beyond the ends: elastic lists spring back later
};

TEST(UiScrollRect, NormalizedPositionSetAndGet) {
  for (const NormalizedCase& c : kNormalizedCases) {
    SCOPED_TRACE(testing::Message() << c.normalized.x << ", " << c.normalized.y);
    ScrollScene s;
    // Starts with a glide under way, so the zero velocity checked below has to come from the
    // setter.
    s.scroll->velocity = {500, 500};
    s.scroll->SetNormalizedPosition(c.normalized);
    EXPECT_NEAR(s.content->anchoredPosition.x, c.contentPosition.x, 1e-3);
    EXPECT_NEAR(s.content->anchoredPosition.y, c.contentPosition.y, 1e-3);
    EXPECT_NEAR(s.scroll->normalizedPosition().x, c.normalized.x, 1e-5);
    EXPECT_NEAR(s.scroll->normalizedPosition().y, c.normalized.y, 1e-5);
    EXPECT_EQ(s.scroll->velocity, Vec2{});  // an explicit position ends a glide
  }
}

TEST(UiScrollRect, SingleAxisSettersAndContentSmallerThanTheView) {
  ScrollScene s;
  s.scroll->SetHorizontalNormalizedPosition(0.75f);
  EXPECT_NEAR(s.content->anchoredPosition.x, -600, 1e-3);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-6);

  // 200 units of content in a 400-unit view leave nothing to scroll, so there is no hidden length
  // to divide by; the position reads 0 and setting it has no effect.
  s.content->sizeDelta = {200, 900};  // narrower than the view
  s.content->anchoredPosition.x = 0;
  EXPECT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  s.scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(s.content->anchoredPosition.x, 0, 1e-3);  // nothing hidden, nothing moves
}

TEST(UiScrollRect, DraggingMovesTheContentFromWhereTheDragBegan) {
  ScrollScene s;
  // Without inertia the content stays where the finger left it, so the distances can be checked
  // exactly.
  s.scroll->inertia = false;
  // The first 20 px move passes the drag threshold; the content follows from there.
  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-200, 100}, 10);
  // Ten moves of (-20, 10) px: the first is used up by the threshold, and the other nine move the
  // content by -180 and, with y flipped, -90.
  EXPECT_NEAR(s.content->anchoredPosition.x, -180, 1e-3);
  EXPECT_NEAR(s.content->anchoredPosition.y, -90, 1e-3);  // follows the finger down the screen
  s.Run(1);
  EXPECT_NEAR(s.content->anchoredPosition.x, -180, 1e-3);

  s.scroll->vertical = false;
  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-200, 100}, 10);
  // The second drag starts from the content's current place, -180, and adds another -180. The
  // locked axis keeps its -90.
  EXPECT_NEAR(s.content->anchoredPosition.x, -360, 1e-3);
  EXPECT_NEAR(s.content->anchoredPosition.y, -90, 1e-3);
}

TEST(UiScrollRect, InertiaKeepsAReleasedDragGlidingAndDecays) {
  ScrollScene s;
  // No bounds and no spring, so inertia is the one thing that moves the content after the release.
  s.scroll->movementType = ScrollRect::MovementType::Unrestricted;
  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-200, 0}, 5);
  const float released = s.content->anchoredPosition.x;
  ASSERT_LT(s.scroll->velocity.x, -100);

  float previousX = released, previousSpeed = std::fabs(s.scroll->velocity.x);
  for (int i = 0; i < 30; ++i) {
    s.engine.Tick();
    EXPECT_LT(s.content->anchoredPosition.x, previousX);
    EXPECT_LT(std::fabs(s.scroll->velocity.x), previousSpeed);
    previousX = s.content->anchoredPosition.x;
    previousSpeed = std::fabs(s.scroll->velocity.x);
  }
  s.Run(10);
  // Exactly zero, not just small: the glide has to come to a full stop, and the position must then
  // hold without drift.
  EXPECT_EQ(s.scroll->velocity, Vec2{});
  const float rest = s.content->anchoredPosition.x;
  s.Run(1);
  EXPECT_EQ(s.content->anchoredPosition.x, rest);
  EXPECT_LT(rest, released - 100);

  // The same drag with inertia off serves as the comparison: the content does not move after the
  // release.
  ScrollScene still;
  still.scroll->inertia = false;
  still.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-200, 0}, 5);
  const float at = still.content->anchoredPosition.x;
  still.Run(1);
  EXPECT_EQ(still.content->anchoredPosition.x, at);
}

struct OverDragCase {
  const char* what;
  ScrollRect::MovementType movement;
  float timeScale;
  // Allowed range for the content's x while the finger is down, then for two seconds after the
  // release. Elastic stops short of the 180 asked for, so its upper limit is 179.
  float minWhileHeld, maxWhileHeld;
  float minAfter, maxAfter;
};

// Dragging 200 px right at the left edge asks for content x = 180.
const OverDragCase kOverDragCases[] = {
    {"elastic stretches and springs back", ScrollRect::MovementType::Elastic, 1, 1, 179, -0.01f,
     0.01f},
    {"elastic springs back over a paused game", ScrollRect::MovementType::Elastic, 0, 1, 179,
     -0.01f, 0.01f},
    {"clamped never leaves the bounds", ScrollRect::MovementType::Clamped, 1, 0, 0, 0, 0},
    {"unrestricted follows the finger and glides on", ScrollRect::MovementType::Unrestricted, 1,
     180, 180, 180, 1e9f},
};

TEST(UiScrollRect, DraggingPastTheEdge) {
  for (const OverDragCase& c : kOverDragCases) {
    SCOPED_TRACE(c.what);
    ScrollScene s;
    s.scroll->movementType = c.movement;
    // At time scale 0 the spring must still pull back, so scrolling cannot depend on scaled game
    // time.
    s.engine.time().timeScale = c.timeScale;
    // Left unreleased, because the stretch has to be measured before the spring sets in. The
    // release follows as a separate step.
    s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{200, 0}, 10, false);
    EXPECT_GE(s.content->anchoredPosition.x, c.minWhileHeld - 1e-3f);
    EXPECT_LE(s.content->anchoredPosition.x, c.maxWhileHeld + 1e-3f);
    s.Up(ScrollScene::kInside + Vec2{200, 0});
    s.Run(2);
    EXPECT_GE(s.content->anchoredPosition.x, c.minAfter - 1e-3f);
    EXPECT_LE(s.content->anchoredPosition.x, c.maxAfter + 1e-3f);
    EXPECT_NEAR(s.content->anchoredPosition.y, 0, 1e-3);
  }
}

TEST(UiScrollRect, ElasticReturnFromAGlidePastTheFarEnd) {
  ScrollScene s;
  // Three moves of 100 px leave the content at -200, so the remaining 600 units and the return
  // from beyond the end are up to the glide.
  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-300, 0}, 3);  // a fast flick
  s.Run(5);
  EXPECT_NEAR(s.content->anchoredPosition.x, -800, 0.01);
  EXPECT_EQ(s.scroll->velocity, Vec2{});
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 1, 1e-4);
}

TEST(UiScrollRect, ValueChangedReportsTheNormalizedPosition) {
  ScrollScene s;
  std::vector<Vec2> values;
  s.scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
  s.Run(0.5f);
  EXPECT_TRUE(values.empty());  // a list at rest says nothing

  s.scroll->SetNormalizedPosition({0.5f, 0.5f});
  // The setter moved both axes, yet the tick reports a single value holding the pair.
  s.engine.Tick();
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0].x, 0.5f, 1e-5);

  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-100, 0}, 4);
  s.Run(3);
  // One value is from the setter. The drag's first 25 px go to the threshold, leaving three moves
  // that shift the content, so more than four values means the glide reports too.
  ASSERT_GT(values.size(), 4u);
  EXPECT_NEAR(values.back().x, s.scroll->normalizedPosition().x, 1e-5);
}

TEST(UiScrollRect, TouchOnAGlidingListStopsIt) {
  ScrollScene s;
  s.scroll->movementType = ScrollRect::MovementType::Unrestricted;
  s.DragPath(ScrollScene::kInside, ScrollScene::kInside + Vec2{-200, 0}, 5);
  // One tick past the release, so the press below lands on a list that is gliding by itself.
  s.engine.Tick();
  ASSERT_NE(s.scroll->velocity, Vec2{});
  s.Down(ScrollScene::kInside);
  const float held = s.content->anchoredPosition.x;
  // The press alone stops the list; no move or drag is needed. It then stays put for as long as
  // the finger rests on it.
  EXPECT_EQ(s.scroll->velocity, Vec2{});
  s.Run(0.5f);
  EXPECT_EQ(s.content->anchoredPosition.x, held);
}

}  // namespace
}  // namespace engine
