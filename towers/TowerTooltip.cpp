#include "towers/TowerTooltip.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerNumbers.h"

namespace vornhold {

namespace {

constexpr const char* kNames[] = {"MACHINE", "ICE",   "LASER",  "VOLTAGE", "REAPER",
                                  "TOXIC",   "CANON", "TOBBER", "TESLA",   "MISSION"};

}  // namespace

std::string TowerTooltip::Title(int32_t kind, int32_t builtLevel) {
  std::string title = kind >= 1 && kind <= 10 ? kNames[kind - 1] : "TOWER";
  if (builtLevel >= 0) title += "  LEVEL " + std::to_string(builtLevel + 1);
  return title;
}

std::string TowerTooltip::Body(const TowerNumbers& n, const std::string& price) {
  return std::string(n.slows ? "Slow " : "Damage ") + n.EffectText() + "  Every " +
         n.IntervalText() + "  Range " + n.RangeText() + "  " + price;
}

void TowerTooltip::OnPointerEnter(engine::PointerEventData&) {
  hovered_ = true;
  Refresh();
}

void TowerTooltip::Update() {
  if (hovered_) Refresh();
}

void TowerTooltip::Refresh() {
  engine::Tooltip* box = tooltip.get();
  const auto* catalog = engine().service<TowerCatalog>();
  const TowerSpec* spec = catalog ? catalog->FindKind(kind) : nullptr;
  if (!box || !spec) return;
  const TowerNumbers numbers = TowerNumbers::At(*spec, *catalog, 0, engine().store());
  box->Show(Title(kind), Body(numbers, Control::PriceLabel(spec->levels[0].cost)),
            engine::ScreenRectOf(gameObject()), *this);
}

void TowerTooltip::OnPointerExit(engine::PointerEventData&) {
  hovered_ = false;
  if (engine::Tooltip* box = tooltip.get()) box->Hide(*this);
}

void TowerTooltip::OnDisable() {
  hovered_ = false;
  if (engine::Tooltip* box = tooltip.get()) box->Hide(*this);
}

void TowerTooltip::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("tooltip", tooltip);
}

}  // namespace vornhold
