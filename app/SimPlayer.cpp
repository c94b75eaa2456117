#include "app/SimPlayer.h"

#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/Control_PlayGame.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

using engine::PointerInput;

// Finger moves of a drag: enough steps for the event system to see the drag
// start past its threshold and the copy to follow.
constexpr int kDragMoves = 4;

}  // namespace

void SimPlayer::Press(engine::Vec2 screen) {
  engine_->eventSystem().Queue({PointerInput::Type::Down, screen});
  engine_->eventSystem().Queue({PointerInput::Type::Up, screen});
  engine_->Tick();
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
  const engine::Vec2 from = engine::ScreenRectOf(*entry).center();
  const engine::Vec2 to = engine::ScreenRectOf(*slot).center();
  engine::EventSystem& events = engine_->eventSystem();
  events.Queue({PointerInput::Type::Down, from});
  engine_->Tick();
  for (int i = 1; i <= kDragMoves; ++i) {
    events.Queue(
        {PointerInput::Type::Move, from + (to - from) * (static_cast<float>(i) / kDragMoves)});
    engine_->Tick();
  }
  events.Queue({PointerInput::Type::Up, to});
  engine_->Tick();
  return control->TowerOn(spot) != nullptr;
}

bool SimPlayer::OpenPanel(Control& control, int spot) {
  if (spot < 0 || spot >= static_cast<int>(control.tower.size()) || !control.TowerOn(spot))
    return false;
  // A tap while the panel is marked open only closes it.
  if (control.delPrefabUpSell) Press(SpotOnScreen(control, spot));
  Press(SpotOnScreen(control, spot));
  return control.delPrefabUpSell && control.index == spot;
}

bool SimPlayer::Upgrade(int spot) {
  Control* control = Control::instance.get();
  if (!control || !OpenPanel(*control, spot) || !control->btn_Uplevel) return false;
  const int before = LevelOn(spot);
  Press(engine::ScreenRectOf(control->btn_Uplevel->gameObject()).center());
  return LevelOn(spot) > before;
}

bool SimPlayer::Sell(int spot) {
  Control* control = Control::instance.get();
  if (!control || !OpenPanel(*control, spot) || !control->btn_Sell) return false;
  Press(engine::ScreenRectOf(control->btn_Sell->gameObject()).center());
  return control->TowerOn(spot) == nullptr;
}

}  // namespace vornhold::sim
