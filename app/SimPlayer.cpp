/*
 * Carries out a player's actions as presses and drags at screen positions, then reads the game's
 * state to learn whether they worked. A build is checked in advance by WhyNoBuild, dragged from
 * palette to slot, and confirmed by the tower on the spot. Upgrade and Sell share OpenPanel, which
 * must succeed before their button is pressed. Refusals hand back a reason through an optional
 * string.
 */
#include "app/SimPlayer.h"

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/runner/Pointer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

// Finger moves of a palette drag: enough steps for the event system to see
// the drag start past its threshold and the copy to follow.
constexpr int kBuildDragMoves = 4;

}  // namespace

// Checks nothing about reach: Press asks CanPress beforehand, while the tower actions look at the
// game's state afterwards.
void SimPlayer::PressAt(engine::Vec2 screen) {
  engine::PressAt(*engine_, screen);
}

// An empty reason means reachable. A missing position becomes a reason too, so a true result also
// tells Press that the position it dereferences exists.
bool SimPlayer::CanPress(engine::GameObject& object, std::string* why) const {
  const std::optional<engine::Vec2> at = engine::PointerPositionOf(*engine_, object);
  std::string reason = at ? engine::WhyUnreachable(*engine_, object, *at) : "there is no camera";
  if (reason.empty()) return true;
  if (why) *why = std::move(reason);
  return false;
}

bool SimPlayer::Press(engine::GameObject& object, std::string* why) {
  if (!CanPress(object, why)) return false;
  PressAt(*engine::PointerPositionOf(*engine_, object));
  return true;
}

// Only the starting point is checked. True means the drag was made, not that the object moved.
bool SimPlayer::DragAcross(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to,
                           int moves, int holdFrames) {
  if (!engine::WhyUnreachable(*engine_, object, from).empty()) return false;
  engine::DragBetween(*engine_, from, to, moves, holdFrames);
  return true;
}

// The index is not checked here, so callers must pass a spot within control.tower. Without a
// camera or a place object the result is a point off the screen.
engine::Vec2 SimPlayer::SpotOnScreen(const Control& control, int spot) const {
  const engine::Camera* camera = engine::Camera::main(*engine_);
  const engine::GameObject* place = control.tower[static_cast<size_t>(spot)].get();
  if (!camera || !place) return {-1, -1};
  return camera->WorldToScreenPoint(place->transform().position());
}

int SimPlayer::LevelOn(int spot) const {
  Control* control = Control::instance.get();
  TowerData* data = control ? control->TowerDataOn(spot) : nullptr;
  return data ? data->currentLevelIndex : -1;
}

namespace {

// Always returns false, so a caller can set the reason and leave in one statement; a null `why` is
// allowed.
bool Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

}  // namespace

// Each range check comes before the indexing that relies on it. Kinds count from 1 and the palette
// from 0, so kind 1 is entry 0; with 8 spots the valid ones are 0 to 7.
std::string SimPlayer::WhyNoBuild(int kind, int spot) const {
  Control* control = Control::instance.get();
  auto* toolbar = engine_->FindObjectOfType<Control_PlayGame>();
  if (!control || !toolbar) return "the level has no palette";
  if (kind < 1 || kind > static_cast<int>(toolbar->Gun_play.size()))
    return "the palette has no entry for tower kind " + std::to_string(kind);
  const int spots = static_cast<int>(control->towerUI.size());
  if (spot < 0 || spot >= spots)
    return "the level has " + std::to_string(spots) + " build spots (0 to " +
           std::to_string(spots - 1) + ")";
  if (control->TowerOn(spot)) return "a tower stands on spot " + std::to_string(spot) + " already";
  engine::GameObject* entry = toolbar->Gun_play[static_cast<size_t>(kind - 1)].get();
  engine::GameObject* slot = control->towerUI[static_cast<size_t>(spot)].get();
  if (!entry || !entry->activeInHierarchy())
    return "tower kind " + std::to_string(kind) + " is not in the loadout";
  if (!slot) return "spot " + std::to_string(spot) + " has no drop slot";
  // A finger drops only where it can reach: on the screen, and not on a
  // button or panel of the HUD over the spot.
  const engine::Vec2 drop = engine::ScreenRectOf(*slot).center();
  // The far edges are outside: on a screen 1280 wide, x of 1279 passes and 1280 is refused.
  if (drop.x < 0 || drop.y < 0 || drop.x >= static_cast<float>(engine_->screenWidth()) ||
      drop.y >= static_cast<float>(engine_->screenHeight()))
    return "spot " + std::to_string(spot) + " is off the screen (at " +
           std::to_string(static_cast<int>(drop.x)) + ", " +
           std::to_string(static_cast<int>(drop.y)) + ")";
  if (engine::GameObject* over = engine_->eventSystem().RaycastUI(drop)) {
    // The hit may be a child of the slot, so the parents are climbed until the slot is found.
    // Running out of parents means something else covers the spot, and `hit` keeps the first
    // object for the message. No UI hit at all is accepted.
    engine::GameObject* hit = over;
    while (over && over != slot) over = over->parent();
    if (!over) return "a finger at spot " + std::to_string(spot) + " lands on " + hit->Path();
  }
  return {};
}

bool SimPlayer::Build(int kind, int spot, std::string* why) {
  // Besides refusing bad requests, this check guarantees that the control, toolbar, entry and slot
  // used below are not null.
  if (std::string reason = WhyNoBuild(kind, spot); !reason.empty())
    return Refuse(why, std::move(reason));
  Control* control = Control::instance.get();
  auto* toolbar = engine_->FindObjectOfType<Control_PlayGame>();
  engine::GameObject* entry = toolbar->Gun_play[static_cast<size_t>(kind - 1)].get();
  engine::GameObject* slot = control->towerUI[static_cast<size_t>(spot)].get();
  engine::DragBetween(*engine_, engine::ScreenRectOf(*entry).center(),
                      engine::ScreenRectOf(*slot).center(), kBuildDragMoves);
  // The spot was empty when checked above, so a tower on it now shows that the drag built one.
  if (control->TowerOn(spot)) return true;
  return Refuse(why, "the drag onto spot " + std::to_string(spot) + " built nothing");
}

bool SimPlayer::OpenPanel(Control& control, int spot, std::string* why) {
  // The range check also protects SpotOnScreen, which indexes the same list.
  if (spot < 0 || spot >= static_cast<int>(control.tower.size()) || !control.TowerOn(spot))
    return Refuse(why, "no tower stands on spot " + std::to_string(spot));
  // A tap while the panel is marked open only closes it.
  if (control.delPrefabUpSell) PressAt(SpotOnScreen(control, spot));
  PressAt(SpotOnScreen(control, spot));
  // An open panel alone is not enough, as it may belong to another tower: asked for spot 3, an
  // index of 4 is a failure.
  if (control.delPrefabUpSell && control.index == spot) return true;
  return Refuse(why,
                "a tap on the tower of spot " + std::to_string(spot) + " did not open its panel");
}

bool SimPlayer::Upgrade(int spot, std::string* why) {
  Control* control = Control::instance.get();
  if (!control) return Refuse(why, "no level is open");
  if (!OpenPanel(*control, spot, why)) return false;
  if (!control->btn_Uplevel) return Refuse(why, "the tower panel has no upgrade button");
  // The level is read before the press because only a rise proves the upgrade, for example from
  // index 0 to 1. Coins are not checked here; PlanRunner waits for them before it calls.
  const int before = LevelOn(spot);
  PressAt(engine::ScreenRectOf(control->btn_Uplevel->gameObject()).center());
  if (LevelOn(spot) > before) return true;
  return Refuse(why, "the upgrade button of spot " + std::to_string(spot) + " raised nothing");
}

bool SimPlayer::Sell(int spot, std::string* why) {
  Control* control = Control::instance.get();
  if (!control) return Refuse(why, "no level is open");
  if (!OpenPanel(*control, spot, why)) return false;
  if (!control->btn_Sell) return Refuse(why, "the tower panel has no sell button");
  PressAt(engine::ScreenRectOf(control->btn_Sell->gameObject()).center());
  // OpenPanel has made sure a tower stood here, so an empty spot after the press means it was
  // sold.
  if (!control->TowerOn(spot)) return true;
  return Refuse(why, "the sell button of spot " + std::to_string(spot) + " sold nothing");
}

}  // namespace vornhold::sim
