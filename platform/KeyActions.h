#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "platform/KeyBindings.h"
#include "platform/PadCursor.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace vornhold::platform {

class HelpPage;

// The keys and a controller's buttons at work: the engine's tick handler
// for as long as this lives. Each key the bindings give an action does to
// the control marked for that action (engine::ActionTarget) what a pointer
// would, through the event system, when a pointer could reach it:
//   a click    pause, speed, next wave, upgrade, sell, confirm
//   a drag     tower N: from the palette's Nth entry to the spot under the
//              pointer (the controller's cursor while it shows, else the mouse)
//   the wheel  the scroll actions, over the level map
//   a tap      at the controller's cursor
// and the game's back key for "back". Nothing happens where a pointer could
// not act: a hidden, covered or greyed control, a key over the HUD.
//
// Upgrade and sell act on the tower whose panel is open; with none open and
// a tower under the pointer, they tap it first and press the panel's button
// in a following tick, once the panel stands over it. A tap that brought no
// panel up (the panel still counted itself open after an upgrade moved it
// away) is made once more, as a player would.
//
// Everything here follows from the queued keys and axes and the game's
// state, tick by tick, so a recording of the input queues replays it.
class KeyActions {
 public:
  // Ticks a pending upgrade or sale waits for its panel.
  static constexpr int kPanelTicks = 5;
  // Wheel notches one arrow key scrolls.
  static constexpr float kScrollNotches = 4;

  KeyActions(engine::Engine& engine, KeyBindings bindings);
  ~KeyActions();
  KeyActions(const KeyActions&) = delete;
  KeyActions& operator=(const KeyActions&) = delete;

  const KeyBindings& bindings() const { return bindings_; }
  // A replay plays the keys it recorded with the bindings they were pressed with.
  void SetBindings(KeyBindings bindings) { bindings_ = std::move(bindings); }

  // What the layer carries from tick to tick besides the input and the bindings. A level built
  // again from a recording starts from the same, or the keys would pick, point and build
  // differently.
  struct State {
    int pick = 0;
    engine::Vec2 lastMouse{};
    engine::Vec2 cursor{};
    bool cursorShown = false;
    bool cursorMoving = false;
  };
  State state() const;
  void SetState(const State& state);
  // The palette entry picked, 1 to 5, or 0.
  int pick() const { return pick_; }
  PadCursor& cursor() { return cursor_; }

  void Handle(const std::vector<engine::KeyInput>& keys);

 private:
  void Do(Action action);
  bool HelpOpen() const;
  // The first control marked for `action` that a pointer reaches, with the
  // point where it does.
  engine::GameObject* Reachable(std::string_view action, engine::Vec2* at = nullptr) const;
  // The palette's entries a pointer reaches, left to right.
  std::vector<engine::GameObject*> Palette() const;
  engine::Vec2 Pointer() const;
  // No UI at the point, and a world object under it: the battlefield.
  bool OverField(engine::Vec2 at) const;
  void Press(engine::Vec2 at);
  bool Click(std::string_view action);
  void Build(int place);
  void Scroll(engine::Vec2 notches);
  void Tap();
  void Cycle(int step);
  void DrawPick();

  engine::Engine* engine_;
  KeyBindings bindings_;
  PadCursor cursor_;
  int pick_ = 0;
  struct Pending {
    Action action;
    engine::Vec2 at;  // the tower tapped
    int ticksLeft;
    bool tappedAgain = false;
  };
  std::optional<Pending> pending_;
  engine::Ref<HelpPage> help_;
  engine::Ref<engine::GameObject> pickMark_;
  engine::Vec2 lastMouse_{};
};

}  // namespace vornhold::platform
