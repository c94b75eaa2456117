/*
 * Tests page snapping on a small four-page view driven by direct calls and button events, and on
 * the game's own catalogue driven by queued pointer input. A page button or the end of a drag
 * picks a target and sets LerpH; engine ticks then move the view, and LerpH drops once it has
 * arrived. The highlight list is checked against the page reached.
 */
#include "frontend/ScrollRectSnap.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/frontend/GameWorld.h"
#include "tests/frontend/ScrollWorld.h"
#include "towers/PickGun.h"

namespace {

using vornhold::ScrollRectSnap;

TEST(ScrollRectSnapFindNearest, TakesTheClosestAndTheFirstOfEquals) {
  const std::vector<float> pages = {0, 0.25f, 0.5f, 0.75f, 1};
  struct Case {
    float f;
    int index;
  } cases[] = {{0, 0}, {0.1f, 0}, {0.2f, 1}, {0.375f, 1}, {0.9f, 4}, {7, 4}, {-3, 0}};
  // 0.375 lies exactly between 0.25 and 0.5 and gives the first, index 1. Values outside the
  // range, such as 7 and -3, give the end pages.
  for (const Case& c : cases) EXPECT_EQ(ScrollRectSnap::FindNearest(c.f, pages), c.index) << c.f;
  // An empty list also gives 0, so the result is not proof that a page exists.
  EXPECT_EQ(ScrollRectSnap::FindNearest(0.5f, {}), 0);
  EXPECT_EQ(ScrollRectSnap::FindNearest(0.5f, {0.25f, 0.75f}), 0) << "a tie goes to the first";
}

// Four pages, page buttons and highlights built as a scene would.
class SnapTest : public frontend_test::ScrollWorld {
 protected:
  SnapTest() {
    Build([](engine::GameObject& view) {
      auto& snap = view.AddComponent<ScrollRectSnap>();
      snap.screens = 4;
      // Buttons and highlights are added in page order, so an index into either list is the page
      // number.
      for (int page = 0; page < 4; ++page) {
        engine::GameObject& button = view.CreateChild("Page" + std::to_string(page));
        snap.buttonRectOff.emplace_back(&button.AddComponent<engine::Button>());
        engine::GameObject& on = view.CreateChild("On" + std::to_string(page));
        on.SetActive(page == 0);
        snap.buttonRectOn.emplace_back(&on);
      }
    });
  }
  ScrollRectSnap& snap() { return *engine.FindObjectOfType<ScrollRectSnap>(); }
  // Gives the page only when exactly one highlight is on. None or several give -2, which matches
  // no page, so a highlight left on by mistake fails the test.
  int Highlighted() {
    int shown = -1, count = 0;
    for (size_t i = 0; i < snap().buttonRectOn.size(); ++i)
      if (snap().buttonRectOn[i]->activeSelf()) shown = static_cast<int>(i), ++count;
    return count == 1 ? shown : -2;
  }
};

TEST_F(SnapTest, PagesAreEvenlySpacedAndInertiaIsOff) {
  EXPECT_EQ(snap().points, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
  EXPECT_FLOAT_EQ(snap().stepSize, 1.0f / 3);
  EXPECT_FALSE(scroll().inertia);
}

TEST_F(SnapTest, APageButtonGlidesToItsPageAndTheHighlightFollows) {
  snap().buttonRectOff[2]->onClick.Invoke();
  EXPECT_TRUE(snap().LerpH);
  EXPECT_FLOAT_EQ(snap().targetH, 2.0f / 3);
  engine.Tick();
  EXPECT_GT(position(), 0);
  EXPECT_LT(position(), 2.0f / 3) << "a glide, not a jump";
  Run(5);
  EXPECT_NEAR(position(), 2.0f / 3, 1e-4);
  EXPECT_FALSE(snap().LerpH);
  EXPECT_EQ(Highlighted(), 2);
  EXPECT_EQ(snap().lastButtonOn, 2);
}

TEST_F(SnapTest, ADragStopsTheGlideAndItsEndSnapsToTheNearestPage) {
  snap().OnClickButtonRect(3);
  // A few ticks put the glide under way, so that OnDrag has a movement to stop.
  engine.RunTicks(3);
  snap().OnDrag();
  const float stopped = position();
  engine.RunTicks(3);
  EXPECT_FLOAT_EQ(position(), stopped);
  // 0.45 is about 0.12 from page 1 at 1/3 and about 0.22 from page 2 at 2/3, so page 1 must win.
  scroll().SetHorizontalNormalizedPosition(0.45f);
  snap().DragEnd();
  EXPECT_FLOAT_EQ(snap().targetH, 1.0f / 3);
  EXPECT_TRUE(snap().LerpH);
  EXPECT_FALSE(snap().LerpV) << "the view does not scroll vertically";
  Run(5);
  EXPECT_NEAR(position(), 1.0f / 3, 1e-4);
  EXPECT_EQ(Highlighted(), 1);
}

TEST_F(SnapTest, APageButtonPastTheLastPageGoesNowhere) {
  snap().OnClickButtonRect(7);
  EXPECT_FALSE(snap().LerpH);
}

// The loadout's catalogue, dragged by a finger.
class CatalogueDrag : public frontend_test::GameWorld {};

TEST_F(CatalogueDrag, ReleasingPastHalfWayTurnsToTheNextPage) {
  Load("GameMenu");
  vornhold::PickGun& pick = Get<vornhold::PickGun>();
  pick.panel_PickGun->SetActive(true);
  Run(0.6);
  const engine::ScreenRect area = engine::ScreenRectOf(*pick.panel_Scroll);
  // Starting at 90% of the width leaves room for the drag: it moves left by 64% and ends at 26%,
  // still inside the area.
  const engine::Vec2 from{area.x + area.width * 0.9f, area.y + 20};
  auto send = [this](engine::PointerInput::Type type, engine::Vec2 at) {
    // Each event gets its own tick, so the drag reaches the game as ten successive frames: one
    // press, eight moves and one release.
    engine.eventSystem().Queue({type, at});
    engine.Tick();
  };
  send(engine::PointerInput::Type::Down, from);
  for (int step = 1; step <= 8; ++step)
    send(engine::PointerInput::Type::Move, from - engine::Vec2{area.width * 0.08f * step, 0});
  send(engine::PointerInput::Type::Up, from - engine::Vec2{area.width * 0.64f, 0});
  auto& snap = *pick.panel_Scroll->GetComponent<ScrollRectSnap>();
  // targetH is a normalized position and lastButtonOn a page index; both are 1 here because the
  // second page sits at the far end.
  EXPECT_FLOAT_EQ(snap.targetH, 1);
  Run(4);
  EXPECT_EQ(snap.lastButtonOn, 1);
  EXPECT_TRUE(snap.buttonRectOn[1]->activeSelf());
  EXPECT_FALSE(snap.buttonRectOn[0]->activeSelf());
}

}  // namespace
