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

void SimPlayer::PressAt(engine::Vec2 screen) {
  engine::PressAt(*engine_, screen);
}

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

bool SimPlayer::DragAcross(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to,
                           int moves, int holdFrames) {
  if (!engine::WhyUnreachable(*engine_, object, from).empty()) return false;
  engine::DragBetween(*engine_, from, to, moves, holdFrames);
  return true;
}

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

bool SimPlayer::Build(int kind, int spot) {
  Control* control = Control::instance.get();
  auto* toolbar = engine_->FindObjectOfType<Control_PlayGame>();
  if (!control || !toolbar || kind < 1 || kind > static_cast<int>(toolbar->Gun_play.size()))
    return false;
  if (spot < 0 || spot >= static_cast<int>(control->towerUI.size())) return false;
  engine::GameObject* entry = toolbar->Gun_play[static_cast<size_t>(kind - 1)].get();
  engine::GameObject* slot = control->towerUI[static_cast<size_t>(spot)].get();
  if (!entry || !entry->activeInHierarchy() || !slot) return false;
  // A finger drops only where it can reach: on the screen, and not on a
  // button or panel of the HUD over the spot.
  const engine::Vec2 drop = engine::ScreenRectOf(*slot).center();
  if (drop.x < 0 || drop.y < 0 || drop.x >= static_cast<float>(engine_->screenWidth()) ||
      drop.y >= static_cast<float>(engine_->screenHeight()))
    return false;
  if (engine::GameObject* over = engine_->eventSystem().RaycastUI(drop)) {
    while (over && over != slot) over = over->parent();
    if (!over) return false;
  }
  engine::DragBetween(*engine_, engine::ScreenRectOf(*entry).center(), drop, kBuildDragMoves);
  return control->TowerOn(spot) != nullptr;
}

bool SimPlayer::OpenPanel(Control& control, int spot) {
  if (spot < 0 || spot >= static_cast<int>(control.tower.size()) || !control.TowerOn(spot))
    return false;
  // A tap while the panel is marked open only closes it.
  if (control.delPrefabUpSell) PressAt(SpotOnScreen(control, spot));
  PressAt(SpotOnScreen(control, spot));
  return control.delPrefabUpSell && control.index == spot;
}

bool SimPlayer::Upgrade(int spot) {
  Control* control = Control::instance.get();
  if (!control || !OpenPanel(*control, spot) || !control->btn_Uplevel) return false;
  const int before = LevelOn(spot);
  PressAt(engine::ScreenRectOf(control->btn_Uplevel->gameObject()).center());
  return LevelOn(spot) > before;
}

bool SimPlayer::Sell(int spot) {
  Control* control = Control::instance.get();
  if (!control || !OpenPanel(*control, spot) || !control->btn_Sell) return false;
  PressAt(engine::ScreenRectOf(control->btn_Sell->gameObject()).center());
  return control->TowerOn(spot) == nullptr;
}

}  // namespace vornhold::sim
