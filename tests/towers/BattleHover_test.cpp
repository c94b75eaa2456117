// What a level shows a hovering mouse: a spot lights up, a button stands
// forward, and a tower dragged over a free spot shows its range ring, held
// mid-drag as a hand holds it.
#include <gtest/gtest.h>

#include "core/StoreKeys.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/frontend/GameWorld.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/DragRangeRing.h"
#include "towers/SpotHover.h"
#include "towers/TowerCatalog.h"

namespace {

using engine::PointerInput;
using engine::Vec2;

class BattleHover : public frontend_test::GameWorld {
 protected:
  BattleHover() {
    // The menu once, as a new player's first launch writes its values, then level 1.
    Load(0);
    store.SetInt(vornhold::keys::kLevel, 0);
    store.SetInt(vornhold::keys::kGrade, 1);
    Load(1);
    engine.Tick();
    control = vornhold::Control::instance.get();
  }

  Vec2 SpotOnScreen(int spot) {
    return engine::Camera::main(engine)->WorldToScreenPoint(
        control->tower[static_cast<size_t>(spot)]->transform().position());
  }
  void Send(PointerInput::Type type, Vec2 at) {
    engine.eventSystem().Queue({type, at});
    engine.Tick();
  }
  engine::GameObject& Ring() { return *Get<vornhold::DragRangeRing>().ring; }
  bool Lit(int spot) {
    return control->tower[static_cast<size_t>(spot)]->FindChild("Light")->activeSelf();
  }

  vornhold::Control* control = nullptr;
};

TEST_F(BattleHover, TheSpotAndTheButtonUnderTheMouseLightUpAndGoOutWhenItLeaves) {
  ASSERT_NE(control, nullptr);
  Send(PointerInput::Type::Move, SpotOnScreen(4));
  EXPECT_TRUE(Lit(4));
  EXPECT_FALSE(Lit(9));
  Send(PointerInput::Type::Move, SpotOnScreen(9));
  EXPECT_FALSE(Lit(4));
  EXPECT_TRUE(Lit(9));
  engine::Button& pause = *Get<vornhold::Control_PlayGame>().btn_pause;
  Send(PointerInput::Type::Move, engine::ScreenRectOf(pause.gameObject()).center());
  EXPECT_FALSE(Lit(9)) << "the HUD is between the pointer and the field";
  EXPECT_TRUE(pause.hovered());
  Send(PointerInput::Type::Move, SpotOnScreen(4));
  EXPECT_FALSE(pause.hovered());
}

TEST_F(BattleHover, ATowerHeldOverAFreeSpotShowsItsRangeRingThereAndNowhereElse) {
  ASSERT_NE(control, nullptr);
  engine::GameObject& entry = *Get<vornhold::Control_PlayGame>().Gun_play[0];
  const Vec2 from = engine::ScreenRectOf(entry).center();
  const Vec2 spot = SpotOnScreen(4);
  Send(PointerInput::Type::Down, from);
  for (int i = 1; i <= 8; ++i) Send(PointerInput::Type::Move, from + (spot - from) * (i / 8.0f));
  for (int i = 0; i < 6; ++i) Send(PointerInput::Type::Move, spot);  // held there
  ASSERT_TRUE(Ring().activeInHierarchy());
  const engine::ScreenRect ring = engine::ScreenRectOf(Ring());
  EXPECT_NEAR(ring.center().x, spot.x, 1);
  EXPECT_NEAR(ring.center().y, spot.y, 1);
  // As wide as the built tower's range indicator: the sprite spans 2.1 radii.
  const auto* catalog = engine.service<vornhold::TowerCatalog>();
  const float radius = catalog->FindKind(1)->radius;
  EXPECT_NEAR(ring.width, 2.1f * radius * engine::Camera::main(engine)->pixelsPerUnit(), 1);

  // Off every spot, over the road: no ring.
  const Vec2 between = (SpotOnScreen(4) + SpotOnScreen(9)) * 0.5f + Vec2{0, 37};
  Send(PointerInput::Type::Move, between);
  EXPECT_FALSE(Ring().activeInHierarchy());
  Send(PointerInput::Type::Move, spot);
  EXPECT_TRUE(Ring().activeInHierarchy());
  Send(PointerInput::Type::Up, spot);
  EXPECT_FALSE(Ring().activeInHierarchy()) << "the drag is over";
  ASSERT_NE(control->TowerOn(4), nullptr) << "the drop built as it does without the ring";

  // Over the tower now standing there, the spot is taken: no ring.
  const Vec2 again = engine::ScreenRectOf(entry).center();
  Send(PointerInput::Type::Down, again);
  for (int i = 1; i <= 8; ++i) Send(PointerInput::Type::Move, again + (spot - again) * (i / 8.0f));
  EXPECT_FALSE(Ring().activeInHierarchy());
  Send(PointerInput::Type::Up, spot);
}

}  // namespace
