#include <gtest/gtest.h>

#include <memory>

#include "battle/GameManagerBehavior.h"
#include "battle/MoveEnemy.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "core/ProgressDefaults.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PriceLook.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/DragHandeler.h"
#include "towers/Slot.h"
#include "towers/TowerData.h"
#include "towers/TowerPanelInfo.h"

namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vec2;
using vornhold::Control;

// Level 1 as the game builds it, with the Machine tower (kind 1) in the
// palette, played through the pointer as a player would.
class LevelControls : public ::testing::Test {
 protected:
  // Some tests also use the spot after this one, so both must exist in the level.
  static constexpr int kSpot = 4;

  LevelControls() {
    // The defaults go in first, so that the grade and loadout set below are what the level finds.
    vornhold::WriteFirstRunValues(store);
    vornhold::WriteShopInitialValues(store);
    store.SetInt(vornhold::keys::kGrade, 1);
    store.SetString(vornhold::keys::kNumberGun, "1a000");
    engine.SetStore(store);
    content::RegisterGame(engine, std::make_shared<const content::GameData>(
                                      content::LoadGameData(VH_SOURCE_DIR "/data")));
    engine.LoadSceneNow(1);
    // The first frame lets the level's start hooks run before the tests use its objects.
    engine.Tick();
    control = Control::instance.get();
    gm = control->gameManager.get();
  }

  int Cost(int level) const { return control->prefab_Tower[0] ? CostOfKind1(level) : 0; }
  int CostOfKind1(int level) const {
    // Read from a built tower's data: the first level's price also stands in
    // the palette's label.
    if (level == 0) return control->FirstLevelCost(control->prefab_Tower[0]);
    return control->TowerDataOn(kSpot)->levels[static_cast<size_t>(level)].cost;
  }
  GameObject& Entry() {
    auto* toolbar = engine.FindObjectOfType<vornhold::Control_PlayGame>();
    return *toolbar->Gun_play[static_cast<size_t>(entryKind - 1)];
  }
  // The level again with another loadout; drags then take tower `kind`.
  void Reload(const char* loadout, int kind) {
    store.SetString(vornhold::keys::kNumberGun, loadout);
    engine.LoadSceneNow(1);
    engine.Tick();
    control = Control::instance.get();
    gm = control->gameManager.get();
    entryKind = kind;
  }
  Vec2 SlotCentre(int spot) {
    return engine::ScreenRectOf(*control->towerUI[static_cast<size_t>(spot)]).center();
  }
  Vec2 OnScreen(engine::Vec3 world) {
    return engine::Camera::main(engine)->WorldToScreenPoint(world);
  }
  // Presses on the palette entry, moves to `to` and lets go there; returns
  // which highlights the drag copy showed at the last move.
  std::pair<bool, bool> Drag(Vec2 to) {
    const Vec2 from = engine::ScreenRectOf(Entry()).center();
    auto& events = engine.eventSystem();
    events.Queue({PointerInput::Type::Down, from});
    engine.Tick();
    for (int i = 1; i <= 4; ++i) {
      events.Queue({PointerInput::Type::Move, from + (to - from) * (i / 4.0f)});
      engine.Tick();
    }
    std::pair<bool, bool> shown{false, false};
    if (GameObject* copy = vornhold::DragHandeler::itemBeingDragged.get()) {
      shown = {copy->FindChild("SideBlue")->activeSelf(), copy->FindChild("SideRed")->activeSelf()};
      copyCentre = engine::ScreenRectOf(*copy).center();
    }
    events.Queue({PointerInput::Type::Up, to});
    engine.Tick();
    return shown;
  }
  void Press(Vec2 at) {
    engine.eventSystem().Queue({PointerInput::Type::Down, at});
    engine.eventSystem().Queue({PointerInput::Type::Up, at});
    engine.Tick();
  }
  void TapSpot(int spot) {
    Press(OnScreen(control->tower[static_cast<size_t>(spot)]->transform().position()));
  }
  void PressUpgrade() { Press(engine::ScreenRectOf(control->btn_Uplevel->gameObject()).center()); }
  void PressSell() { Press(engine::ScreenRectOf(control->btn_Sell->gameObject()).center()); }
  static std::string Label(const engine::Ref<engine::Button>& button) {
    return button->gameObject().GetComponentInChildren<engine::Text>(true)->text;
  }
  GameObject* SlotItem(int spot) {
    return control->towerUI[static_cast<size_t>(spot)]->GetComponent<vornhold::Slot>()->item();
  }
  // Opens the panel of the spot's tower, closing it first where the last
  // press left it marked open.
  void Select(int spot) {
    if (control->delPrefabUpSell) TapSpot(spot);
    TapSpot(spot);
    ASSERT_TRUE(control->delPrefabUpSell);
  }

  engine::ProgressStore store;
  engine::Engine engine;
  Control* control = nullptr;
  vornhold::GameManagerBehavior* gm = nullptr;
  Vec2 copyCentre;    // where the drag copy was seen at the last move
  int entryKind = 1;  // the palette entry drags start on
};

TEST_F(LevelControls, BuildsWithExactlyEnoughMoneyAndNotWithOneCoinLess) {
  const int price = Cost(0);
  // MONEY with an argument sets the balance, without one it reads it.
  gm->MONEY(price - 1);
  // The blue highlight speaks of the spot and not of the price, so it shows even though the tower
  // cannot be paid for.
  EXPECT_EQ(Drag(SlotCentre(kSpot)), (std::pair<bool, bool>{true, false})) << "a free spot";
  EXPECT_EQ(control->TowerOn(kSpot), nullptr);
  EXPECT_EQ(gm->MONEY(), price - 1);
  EXPECT_FALSE(vornhold::DragHandeler::itemBeingDragged) << "the drag copy is gone";
  gm->MONEY(price);
  Drag(SlotCentre(kSpot));
  ASSERT_NE(control->TowerOn(kSpot), nullptr);
  EXPECT_EQ(gm->MONEY(), 0);
  EXPECT_EQ(control->TowerOn(kSpot)->name(), "Tower1_Machine(Clone)");
  EXPECT_EQ(control->TowerOn(kSpot)->transform().position(),
            control->tower[kSpot]->transform().position());
  ASSERT_NE(SlotItem(kSpot), nullptr) << "the copy marks the spot as taken";
  // The copy stays in the slot but hidden, so the tower alone is seen.
  EXPECT_FALSE(SlotItem(kSpot)->activeSelf());
  // The label gives the price of the next level: a new tower is at level 0, so it shows that of
  // level 1.
  EXPECT_EQ(Label(control->btn_Uplevel), std::to_string(CostOfKind1(1)) + "$");
}

TEST_F(LevelControls, UpgradesToMaxAndTheReadyOverlayStaysHidden) {
  gm->MONEY(10000);
  Drag(SlotCentre(kSpot));
  vornhold::TowerData* data = control->TowerDataOn(kSpot);
  ASSERT_NE(data, nullptr);
  Select(kSpot);
  engine.Tick();
  EXPECT_TRUE(control->btn_DoneUp->gameObject().activeSelf()) << "an upgrade is affordable";
  const int before = gm->MONEY();
  PressUpgrade();
  EXPECT_EQ(data->currentLevelIndex, 1);
  // An upgrade costs the price of the level it leads to, and the label then moves on to the one
  // after.
  EXPECT_EQ(gm->MONEY(), before - data->levels[1].cost);
  EXPECT_EQ(Label(control->btn_Uplevel), std::to_string(data->levels[2].cost) + "$");
  // The panel is selected again before the next press, since a press on its button leaves it
  // marked open.
  Select(kSpot);
  PressUpgrade();
  EXPECT_EQ(data->currentLevelIndex, 2);
  // Index 2 is the last level, so there is no price left to show.
  EXPECT_EQ(Label(control->btn_Uplevel), "Max");
  EXPECT_EQ(Label(control->btn_Sell), std::to_string(data->levels[2].sell) + "$");
  // There is money left over, so these frames would bring the overlay back if it looked at the
  // balance alone.
  for (int i = 0; i < 3; ++i) engine.Tick();
  EXPECT_FALSE(control->btn_DoneUp->gameObject().activeSelf());
  Select(kSpot);
  EXPECT_EQ(Label(control->btn_Uplevel), "Max");
  const int atMax = gm->MONEY();
  PressUpgrade();
  EXPECT_EQ(gm->MONEY(), atMax) << "nothing to buy at the last level";
  EXPECT_FALSE(control->btn_DoneUp->gameObject().activeSelf());
}

// The panel reads the tower it was opened on: lit pips for the levels it has,
// and damage, interval and range as now→next until the last level. The
// Machine tower's bullets are 8, 11 and 14 (data/towers.json, factor 1).
TEST_F(LevelControls, ThePanelShowsTheTowersLevelAndWhatItsUpgradeChanges) {
  gm->MONEY(10000);
  Drag(SlotCentre(kSpot));
  auto* info = engine.FindObjectOfType<vornhold::TowerPanelInfo>();
  ASSERT_NE(info, nullptr);
  const auto lit = [info] {
    int n = 0;
    for (const auto& pip : info->pips) n += pip->sprite == info->pipOn;
    return n;
  };
  struct Step {
    int pips;
    const char* effect;
    const char* upgrade;
    const char* upgradeIcon;
    const char* upgradeFace;
  };
  const Step steps[] = {
      {1, "8\u2192<color=#8cff6a>11</color>", "80$", "ui/upgrade", "ui/button/green"},
      {2, "11\u2192<color=#8cff6a>14</color>", "110$", "ui/upgrade", "ui/button/green"},
      {3, "14", "Max", "ui/upgrade/spent", "ui/button/disabled"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.effect);
    Select(kSpot);
    engine.Tick();
    EXPECT_EQ(info->text_Name->text, "MACHINE TOWER");
    EXPECT_FALSE(info->stat_Slow->activeSelf()) << "it does not slow";
    EXPECT_EQ(lit(), step.pips);
    EXPECT_EQ(info->text_Effect->text, step.effect);
    EXPECT_EQ(info->icon_Effect->sprite, "ui/damage");
    EXPECT_EQ(info->text_Rate->text, "0.3s") << "the pace is set when the tower is built";
    EXPECT_EQ(info->text_Range->text, "2.5");
    EXPECT_EQ(Label(control->btn_Uplevel), step.upgrade);
    EXPECT_EQ(
        control->btn_Uplevel->gameObject().FindChild("Icon")->GetComponent<engine::Image>()->sprite,
        step.upgradeIcon);
    EXPECT_EQ(control->btn_Uplevel->GetComponent<engine::Image>()->sprite, step.upgradeFace);
    // Everything the panel shows is on screen and clear of the HUD.
    for (const char* part : {"Info", "btn_Uplevel", "btn_Sell"}) {
      const engine::ScreenRect r = engine::ScreenRectOf(*control->panel_control->FindChild(part));
      EXPECT_GE(r.x, 0) << part;
      EXPECT_GE(r.y, 0) << part;
      EXPECT_LE(r.x + r.width, engine.screenWidth()) << part;
      EXPECT_LE(r.y + r.height, engine.screenHeight()) << part;
    }
    PressUpgrade();
  }
  // Sold, the spot has no tower and the panel nothing to show.
  Select(kSpot);
  PressSell();
  engine.Tick();
  EXPECT_EQ(info->shownLevel, -1);
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(info->text_Effect->text, "");
}

// The Toxic tower's panel names it and shows its slow beside its damage; an
// upgrade the money does not reach is greyed with its price in red, as is
// the palette's price of a tower it does not reach, and the palette is as
// wide as the one tower taken along.
TEST_F(LevelControls, TheToxicTowersPanelShowsItsSlowAndWhatTheMoneyCannotReach) {
  Reload("60000", 6);
  const engine::ScreenRect palette = engine::ScreenRectOf(
      *engine.FindObjectOfType<vornhold::Control_PlayGame>()->Gun_play[5]->parent());
  const engine::ScreenRect entry = engine::ScreenRectOf(Entry());
  EXPECT_LE(palette.width, entry.width * 1.3f) << "one entry, one entry wide";
  EXPECT_EQ(palette.Intersect(entry), entry);
  const int price = control->FirstLevelCost(control->prefab_Tower[5]);
  gm->MONEY(price + 10);
  Drag(SlotCentre(kSpot));
  ASSERT_NE(control->TowerOn(kSpot), nullptr);
  Select(kSpot);
  engine.Tick();
  auto* info = engine.FindObjectOfType<vornhold::TowerPanelInfo>();
  EXPECT_EQ(info->text_Name->text, "TOXIC TOWER");
  EXPECT_TRUE(info->stat_Slow->activeSelf());
  EXPECT_EQ(info->text_Slow->text, "0.25\u2192<color=#8cff6a>0.3</color>");
  EXPECT_EQ(info->icon_Effect->sprite, "ui/damage");
  const auto* up = control->btn_Uplevel->GetComponent<engine::PriceLook>();
  ASSERT_NE(up, nullptr);
  EXPECT_FALSE(up->affordable);
  EXPECT_EQ(control->btn_Uplevel->GetComponent<engine::Image>()->sprite, "ui/button/disabled");
  EXPECT_EQ(up->price->color, up->shortColor);
  const auto* build = Entry().GetComponent<engine::PriceLook>();
  EXPECT_FALSE(build->affordable) << "10 left of the money, the tower costs " << price;
  EXPECT_EQ(build->price->color, build->shortColor);
  gm->MONEY(10000);
  engine.Tick();
  EXPECT_TRUE(up->affordable);
  EXPECT_EQ(control->btn_Uplevel->GetComponent<engine::Image>()->sprite, "ui/button/green");
  EXPECT_TRUE(build->affordable);
  EXPECT_NE(build->price->color, build->shortColor);
}

TEST_F(LevelControls, SellingPaysTheCurrentLevelAndFreesTheSpotForANewTower) {
  gm->MONEY(10000);
  Drag(SlotCentre(kSpot));
  Select(kSpot);
  PressUpgrade();
  // Read before the sale, while the tower and its data still exist.
  const int refund = control->TowerDataOn(kSpot)->levels[1].sell;
  const int before = gm->MONEY();
  Select(kSpot);
  PressSell();
  EXPECT_EQ(gm->MONEY(), before + refund);
  // The refund is there right after the press; the tower and its slot item are checked one frame
  // later.
  engine.Tick();
  EXPECT_EQ(control->TowerOn(kSpot), nullptr);
  EXPECT_EQ(SlotItem(kSpot), nullptr);
  // The blue highlight shows the spot accepts a drop again, and the new tower shows that its slot
  // is empty.
  EXPECT_EQ(Drag(SlotCentre(kSpot)), (std::pair<bool, bool>{true, false}));
  EXPECT_NE(control->TowerOn(kSpot), nullptr);
}

TEST_F(LevelControls, TappingAnotherTowerWhileThePanelIsOpenClosesItFirst) {
  gm->MONEY(10000);
  Drag(SlotCentre(kSpot));
  Drag(SlotCentre(kSpot + 1));
  Select(kSpot);
  TapSpot(kSpot + 1);
  EXPECT_FALSE(control->delPrefabUpSell);
  // The tap closed the panel and did not move the selection; the second tap opens it on the other
  // tower.
  EXPECT_EQ(control->index, kSpot);
  TapSpot(kSpot + 1);
  EXPECT_TRUE(control->delPrefabUpSell);
  EXPECT_EQ(control->index, kSpot + 1);
}

// The copy under the finger is the tower about to be built: over a free
// spot it sits where the tower then stands, anywhere else its middle is
// under the finger.
TEST_F(LevelControls, TheDragCopySitsWhereTheTowerWillStand) {
  gm->MONEY(10000);
  const Vec2 bare = OnScreen({0, 3.2f, 0});  // no spot there in level 1
  Drag(bare);
  EXPECT_NEAR(copyCentre.x, bare.x, 0.5f);
  EXPECT_NEAR(copyCentre.y, bare.y, 0.5f);
  // Over the spot, off its centre: the copy snaps to where the tower goes.
  const Vec2 spot = OnScreen(control->tower[kSpot]->transform().position());
  Drag(spot + Vec2{9, -7});
  ASSERT_NE(control->TowerOn(kSpot), nullptr);
  const Vec2 built = OnScreen(control->TowerOn(kSpot)->transform().position());
  EXPECT_NEAR(copyCentre.x, built.x, 0.5f);
  EXPECT_NEAR(copyCentre.y, built.y, 0.5f);
}

// Paused with a tower's panel open, wherever the tower stands: the word
// PAUSED is clear of the panel's card and buttons and of the middle of the
// field, and the pause is the toolbar's, pressed as a player presses it.
TEST_F(LevelControls, PausedIsWrittenClearOfTheTowerPanelAndTheField) {
  gm->MONEY(100000);
  auto* toolbar = engine.FindObjectOfType<vornhold::Control_PlayGame>();
  const engine::ScreenRect screen{0, 0, static_cast<float>(engine.screenWidth()),
                                  static_cast<float>(engine.screenHeight())};
  const engine::ScreenRect middle{screen.width / 4, screen.height / 4, screen.width / 2,
                                  screen.height / 2};
  for (size_t spot = 0; spot < control->tower.size(); ++spot) {
    SCOPED_TRACE("spot " + std::to_string(spot));
    Drag(SlotCentre(static_cast<int>(spot)));
    Select(static_cast<int>(spot));
    Press(engine::ScreenRectOf(toolbar->btn_pause->gameObject()).center());
    engine.Tick();
    ASSERT_EQ(engine.time().timeScale, 0);
    const engine::Text* paused = nullptr;
    for (engine::Text* text : engine.FindObjectsOfType<engine::Text>())
      if (text->text == "PAUSED" && text->gameObject().activeInHierarchy()) paused = text;
    ASSERT_NE(paused, nullptr);
    const engine::ScreenRect word = engine::ScreenRectOf(paused->gameObject());
    EXPECT_TRUE(word.Intersect(middle).empty()) << "over the middle of the field";
    for (const char* part : {"Info", "btn_Uplevel", "btn_Sell"})
      EXPECT_TRUE(
          word.Intersect(engine::ScreenRectOf(*control->panel_control->FindChild(part))).empty())
          << "over the panel's " << part;
    Press(engine::ScreenRectOf(toolbar->btn_play->gameObject()).center());
    ASSERT_EQ(engine.time().timeScale, 1);
    TapSpot(static_cast<int>(spot));  // closes the panel
  }
}

// A drag must end on exactly one collider, a build spot's, to show the valid
// highlight; anywhere else it shows the red one, and without a drop slot
// under the finger nothing is built.
TEST_F(LevelControls, ADragOverAnEnemyTwoCollidersOrBareGroundBuildsNothing) {
  gm->MONEY(10000);
  const engine::Vec3 ground{0, 3.2f, 0};  // no spot there in level 1
  GameObject& enemy =
      engine.Instantiate(*engine.templates().Find("1Enemy"), ground + engine::Vec3{3, 0, 0}, {});
  // Standing still, the enemy remains at the position that the case list reads below.
  enemy.GetComponent<vornhold::MoveEnemy>()->speed = 0;
  for (int i = 0; i < 2; ++i) {
    GameObject& rock = engine.CreateObject("Rock");
    // The boxes are 1 high with centres at 3.2 and 3.4, so they cover 2.7 to 3.7 and 2.9 to 3.9.
    // The drag ends at 3.3, inside both.
    rock.transform().localPosition = ground + engine::Vec3{-1.5f, 0.2f * i, 0};
    rock.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  }
  // A frame passes so that the enemy and the rocks are in place before the drags begin.
  engine.Tick();
  const std::pair<const char*, engine::Vec3> cases[] = {
      {"an enemy", enemy.transform().position()},
      {"two colliders", ground + engine::Vec3{-1.5f, 0.1f, 0}},
      {"no spot", ground}};
  for (const auto& [what, at] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Drag(OnScreen(at)), (std::pair<bool, bool>{false, true}));
    EXPECT_EQ(gm->MONEY(), 10000);
    // Looks at every spot of the level, as the tower could have gone to a neighbour of the drop
    // point.
    for (size_t s = 0; s < control->tower.size(); ++s)
      EXPECT_EQ(control->TowerOn(static_cast<int>(s)), nullptr);
  }
}

TEST(Control_PlayGame, ShowsTheLoadoutsEntriesAndSwitchesTheSpeed) {
  engine::ProgressStore store;
  vornhold::WriteFirstRunValues(store);
  vornhold::WriteShopInitialValues(store);
  store.SetInt(vornhold::keys::kGrade, 1);
  store.SetString(vornhold::keys::kNumberGun, "1a000");
  engine::Engine engine;
  engine.SetStore(store);
  content::RegisterGame(engine, std::make_shared<const content::GameData>(
                                    content::LoadGameData(VH_SOURCE_DIR "/data")));
  engine.LoadSceneNow(1);
  engine.Tick();
  auto* bar = engine.FindObjectOfType<vornhold::Control_PlayGame>();
  std::vector<int> shown;
  for (size_t i = 0; i < bar->Gun_play.size(); ++i)
    if (bar->Gun_play[i]->activeSelf()) shown.push_back(static_cast<int>(i));
  // Entry 0 is the one the fixture's tests drag from, with this same loadout.
  EXPECT_EQ(shown, (std::vector<int>{0, 9}));
  // The same tap as the fixture's Press, for a button given by reference.
  const auto click = [&engine](const engine::Ref<engine::Button>& b) {
    const Vec2 at = engine::ScreenRectOf(b->gameObject()).center();
    engine.eventSystem().Queue({PointerInput::Type::Down, at});
    engine.eventSystem().Queue({PointerInput::Type::Up, at});
    engine.Tick();
  };
  click(bar->btn_x2);
  EXPECT_EQ(engine.time().timeScale, 2);
  // The button for normal speed appears at double speed and is gone again while paused.
  EXPECT_TRUE(bar->btn_x1->gameObject().activeSelf());
  click(bar->btn_pause);
  EXPECT_EQ(engine.time().timeScale, 0);
  EXPECT_FALSE(bar->btn_x1->gameObject().activeSelf());
  // Pointer events are still handled at a time scale of 0; otherwise a paused game could not be
  // resumed.
  click(bar->btn_play);
  EXPECT_EQ(engine.time().timeScale, 1) << "pause from double speed, then play: normal speed";
  bar->FinishGame();
  // The button is taken away by shrinking it to nothing, so its scale is checked and not its
  // active state.
  EXPECT_EQ(bar->btn_x2->transform().localScale.x, 0);
}

}  // namespace
