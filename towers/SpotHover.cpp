/*
 * Keeps one flag between the pointer's enter and leave events and rebuilds the tooltip from
 * Control's current state on entry and at each update while the flag is set. No tower, level or
 * price is kept between refreshes, so a change under the pointer shows at the next update. The
 * flag is cleared in OnMouseExit alone, which disabling also runs.
 */
#include "towers/SpotHover.h"

#include <string_view>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "towers/Control.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"
#include "towers/TowerNumbers.h"
#include "towers/TowerTooltip.h"

namespace vornhold {

namespace {

// A built tower is named after its template with "(Clone)" appended.
std::string_view TemplateName(std::string_view objectName) {
  constexpr std::string_view kClone = "(Clone)";
  if (objectName.ends_with(kClone)) objectName.remove_suffix(kClone.size());
  return objectName;
}

}  // namespace

void SpotHover::OnMouseEnter() {
  hovered_ = true;
  if (highlight) highlight->SetActive(true);
  Refresh();
}

void SpotHover::OnMouseExit() {
  hovered_ = false;
  if (highlight) highlight->SetActive(false);
  if (engine::Tooltip* box = tooltip.get()) box->Hide(*this);
}

// Clears the flag too, so Update stays quiet after a later enable until OnMouseEnter runs again.
void SpotHover::OnDisable() {
  OnMouseExit();
}

void SpotHover::Update() {
  if (hovered_) Refresh();
}

void SpotHover::Refresh() {
  engine::Tooltip* box = tooltip.get();
  if (!box) return;
  Control* control = Control::instance.get();
  engine::GameObject* tower = control ? control->TowerOn(index) : nullptr;
  TowerData* data = control ? control->TowerDataOn(index) : nullptr;
  const auto* catalog = engine().service<TowerCatalog>();
  const TowerSpec* spec =
      tower && catalog ? catalog->FindTower(TemplateName(tower->name())) : nullptr;
  const bool panelOpen = control && control->delPrefabUpSell && control->index == index;
  const engine::Camera* camera = engine::Camera::main(engine());
  // Hiding here also takes away words from an earlier refresh, as when the tower is sold under the
  // pointer. The test for a negative level must come before the level is used as an index.
  if (!spec || !data || data->currentLevelIndex < 0 || panelOpen || !camera) {
    box->Hide(*this);
    return;
  }
  const int32_t level = data->currentLevelIndex;
  const TowerNumbers numbers = TowerNumbers::At(*spec, *catalog, level, engine().store());
  // With three levels, level 2 gives 3 >= 3 and keeps "Max"; level 1 goes on to read the cost in
  // levels[2].
  const bool last = level + 1 >= static_cast<int32_t>(spec->levels.size());
  engine::Message next = engine::TrC("tower level", "Max");
  if (!last)
    // TRANSLATORS: in a built tower's tooltip: what its next level costs ("Up 120$").
    next = engine::Tr("Up {0}", Control::Price(spec->levels[static_cast<size_t>(level + 1)].cost));
  // The spot's square as the camera shows it: a unit each way.
  const engine::Vec2 centre = camera->WorldToScreenPoint(transform().position());
  // Half a world unit in pixels: at 64 pixels per unit the box is 64 by 64 and starts 32 before
  // the centre on both axes.
  const float half = camera->pixelsPerUnit() * 0.5f;
  box->Show(TowerTooltip::Title(spec->kind, level), TowerTooltip::Body(numbers, std::move(next)),
            {centre.x - half, centre.y - half, 2 * half, 2 * half}, *this);
}

void SpotHover::Inspect(engine::Inspector& in) {
  in("index", index);
  in("highlight", highlight);
  in("tooltip", tooltip);
  in.ReadOnly("hovered", hovered_);
}

}  // namespace vornhold
