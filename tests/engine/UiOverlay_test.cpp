/*
 * Checks which input reaches the game and which reaches a canvas set as the overlay. The fixture
 * stacks a controls button over part of a game button and puts a collider under empty screen.
 * Tests queue presses and releases with or without the overlay flag, tick the engine, and read the
 * log and the tap count to see who answered. SetOverlay turns the split on, and passing null goes
 * back to one stack of canvases for all input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "tests/engine/UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vec2;
using engine::testing_ui::UiScene;

// Counts the taps that get through to the world object; the test sets it back to zero before each
// case.
class Touched : public engine::Component {
  VH_COMPONENT(Touched)
 public:
  int taps = 0;

 protected:
  void OnMouseUpAsButton() override { ++taps; }
};

// A replay's controls over the game: the game's own button lies under the controls' button on
// the left, and alone on the right; a world object lies under empty screen further right.
class Overlay : public ::testing::Test {
 protected:
  // The game button spans x 100 to 600 and the controls button 100 to 300, so x 150 hits both and
  // x 500 only the game's. The tick lets the collider settle before the first touch.
  Overlay() {
    gameButton = &ui.Box("GameButton", {100, 100}, {500, 100}).AddComponent<engine::Button>();
    gameButton->onClick.AddListener([this] { log.push_back("game"); });
    GameObject& overlay = ui.engine.CreateObject("Controls");
    overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
    controlsButton =
        &ui.Box("ControlsButton", overlay, {100, 100}, {200, 100}).AddComponent<engine::Button>();
    controlsButton->onClick.AddListener([this] { log.push_back("controls"); });
    GameObject& camera = ui.engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>().orthographicSize = 5;
    GameObject& world = ui.engine.CreateObject("World");
    world.transform().localPosition = {6, 0, 0};
    world.AddComponent<engine::CircleCollider2D>().radius = 1;
    touched = &world.AddComponent<Touched>();
    ui.engine.Tick();
    ui.engine.eventSystem().SetOverlay(&overlay);
    overlayRoot = &overlay;
  }

  // Press and release land in separate ticks and carry the same overlay flag, so the whole gesture
  // stays on one side.
  void Tap(Vec2 screen, bool overlay, int pointerId) {
    PointerInput down{PointerInput::Type::Down, screen, pointerId};
    PointerInput up{PointerInput::Type::Up, screen, pointerId};
    down.overlay = up.overlay = overlay;
    ui.engine.eventSystem().Queue(down);
    ui.engine.Tick();
    ui.engine.eventSystem().Queue(up);
    ui.engine.Tick();
  }

  UiScene ui;
  std::vector<std::string> log;
  engine::Button* gameButton = nullptr;
  engine::Button* controlsButton = nullptr;
  Touched* touched = nullptr;
  GameObject* overlayRoot = nullptr;
  const Vec2 both = UiScene::Screen({150, 150});
  const Vec2 gameOnly = UiScene::Screen({500, 150});
  const Vec2 worldSpot{640 + 6 * 72, 360};  // 72 pixels a world unit at size 5 on 720
};

TEST_F(Overlay, TheGamesInputPassesThroughTheControlsAndThePlayersReachesOnlyThem) {
  struct Case {
    Vec2 at;
    bool overlay;
    std::vector<std::string> clicks;
    int taps;
  };
  // Each spot is tapped once as the game and once as the player. The player's taps off the
  // controls hit nothing, rather than falling through to the game.
  const Case cases[] = {
      {both, false, {"game"}, 0}, {both, true, {"controls"}, 0}, {gameOnly, false, {"game"}, 0},
      {gameOnly, true, {}, 0},    {worldSpot, false, {}, 1},     {worldSpot, true, {}, 0},
  };
  int pointer = 0;
  for (const Case& c : cases) {
    log.clear();
    touched->taps = 0;
    Tap(c.at, c.overlay, pointer++);
    EXPECT_EQ(log, c.clicks) << c.at.x << "," << c.at.y << (c.overlay ? " overlay" : " game");
    EXPECT_EQ(touched->taps, c.taps) << c.at.x << "," << c.at.y;
  }
  // A finger sees what is drawn on top: the controls.
  EXPECT_EQ(ui.engine.eventSystem().RaycastUI(both), &controlsButton->gameObject());
}

TEST_F(Overlay, TwoGesturesAtOnceStayApartAndWithoutAnOverlayAllInputIsTheGames) {
  // The replay drags on the game while the player presses the controls.
  PointerInput replayDown{PointerInput::Type::Down, both, 0};
  PointerInput playerDown{PointerInput::Type::Down, both, 1000};
  playerDown.overlay = true;
  ui.engine.eventSystem().Queue(replayDown);
  ui.engine.eventSystem().Queue(playerDown);
  ui.engine.Tick();
  PointerInput playerUp{PointerInput::Type::Up, both, 1000};
  playerUp.overlay = true;
  // The player releases first, so the log reads controls, then game. Both pointers are at one
  // spot, and only their ids and flags keep them apart.
  ui.engine.eventSystem().Queue(playerUp);
  ui.engine.eventSystem().Queue({PointerInput::Type::Up, both, 0});
  ui.engine.Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"controls", "game"}));

  // A paused replay: the world is held, and the controls still answer.
  ui.engine.SetHeld(true);
  // Tap ticks twice, yet the frame count must not move while the engine is held; input is still
  // handed out.
  const long long frames = ui.engine.time().frameCount;
  log.clear();
  Tap(both, true, 1000);
  EXPECT_EQ(log, std::vector<std::string>{"controls"});
  EXPECT_EQ(ui.engine.time().frameCount, frames);
  ui.engine.SetHeld(false);

  ui.engine.eventSystem().SetOverlay(nullptr);
  log.clear();
  Tap(both, false, 0);
  EXPECT_EQ(log, std::vector<std::string>{"controls"}) << "an ordinary canvas on top takes it";
}

}  // namespace
