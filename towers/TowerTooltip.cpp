#include "towers/TowerTooltip.h"

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RectLayout.h"
#include "towers/Control.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerNames.h"
#include "towers/TowerNumbers.h"

namespace vornhold {

engine::Message TowerTooltip::Title(int32_t kind, int32_t builtLevel) {
  engine::Message name = kind >= 1 && kind <= 10 ? TowerKindName(kind) : engine::Tr("TOWER");
  if (builtLevel < 0) return name;
  // TRANSLATORS: a built tower's tooltip title: its name and level ("MACHINE  LEVEL 2").
  return engine::Tr("{0}  LEVEL {1}", std::move(name), builtLevel + 1);
}

engine::Message TowerTooltip::Body(const TowerNumbers& n, engine::Message price) {
  // TRANSLATORS: a tower's tooltip: its slow (or damage), seconds between shots, range, price.
  if (n.slows)
    return engine::Tr("Slow {0}  Every {1}  Range {2}  {3}", n.Effect(), n.Interval(), n.Range(),
                      std::move(price));
  // TRANSLATORS: a tower's tooltip: its damage, seconds between shots, range and price.
  return engine::Tr("Damage {0}  Every {1}  Range {2}  {3}", n.Effect(), n.Interval(), n.Range(),
                    std::move(price));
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
  box->Show(Title(kind), Body(numbers, Control::Price(spec->levels[0].cost)),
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
