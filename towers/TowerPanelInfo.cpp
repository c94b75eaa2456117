/*
 * Asks Control at each update which tower stands on the selected spot, and rewrites the panel only
 * when that tower or its level index differs from the pair last shown. A refresh records the pair,
 * sets the pips, then either empties the labels or works out the numbers for this level and the
 * next and writes them together. A change in the shop's factors alone does not set it off; that
 * takes a direct call to Refresh.
 */
#include "towers/TowerPanelInfo.h"

#include <string_view>

#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "towers/Control.h"
#include "towers/TowerCatalog.h"
#include "towers/TowerData.h"
#include "towers/TowerNames.h"
#include "towers/TowerNumbers.h"

namespace vornhold {

namespace {

void Write(const engine::Ref<engine::Text>& label, engine::Message words) {
  if (label) label->Say(std::move(words));
}

// A built tower is named after its template with "(Clone)" appended.
std::string_view TemplateName(std::string_view objectName) {
  constexpr std::string_view kClone = "(Clone)";
  if (objectName.ends_with(kClone)) objectName.remove_suffix(kClone.size());
  return objectName;
}

}  // namespace

// Compares the finished messages, not the numbers behind them, so a gain lost in rounding shows no
// arrow: damages of 8.01 and 8.04 both read "8" at one decimal.
engine::Message TowerPanelInfo::Change(engine::Message now, engine::Message next) {
  if (next.empty() || next == now) return now;
  return engine::Compose("{0}\u2192<color=#8cff6a>{1}</color>", std::move(now), std::move(next));
}

void TowerPanelInfo::Update() {
  Control* control = Control::instance.get();
  engine::GameObject* tower = control ? control->TowerOn(control->index) : nullptr;
  TowerData* data = control ? control->TowerDataOn(control->index) : nullptr;
  const int32_t level = data ? data->currentLevelIndex : -1;
  // Both are compared because two towers may stand at the same level. With no tower the pair is
  // null and -1, the same as the starting values, so nothing is written before a first tower is
  // selected.
  if (tower == shownTower_.get() && level == shownLevel) return;
  Refresh();
}

void TowerPanelInfo::Refresh() {
  Control* control = Control::instance.get();
  engine::GameObject* tower = control ? control->TowerOn(control->index) : nullptr;
  TowerData* data = control ? control->TowerDataOn(control->index) : nullptr;
  // Recorded ahead of the early return below, so a tower without a catalog entry is not worked out
  // again at every update.
  shownTower_ = tower;
  shownLevel = data ? data->currentLevelIndex : -1;
  const auto* catalog = engine().service<TowerCatalog>();
  const TowerSpec* spec =
      tower && catalog ? catalog->FindTower(TemplateName(tower->name())) : nullptr;
  // Level index 1 lights pips 0 and 1, and -1 lights none. The cast keeps the comparison signed;
  // unsigned, -1 would become a huge number and light them all.
  for (size_t i = 0; i < pips.size(); ++i)
    if (engine::Image* pip = pips[i].get())
      pip->sprite = static_cast<int32_t>(i) <= shownLevel ? pipOn : pipOff;
  if (!spec || shownLevel < 0) {
    Write(text_Name, {});
    Write(text_Effect, {});
    Write(text_Slow, {});
    Write(text_Rate, {});
    Write(text_Range, {});
    return;
  }
  Write(text_Name, TowerKindTitle(spec->kind));
  const int32_t last = static_cast<int32_t>(spec->levels.size()) - 1;
  const TowerNumbers now = TowerNumbers::At(*spec, *catalog, shownLevel, engine().store());
  TowerNumbers next;
  const bool more = shownLevel < last;
  if (more) next = TowerNumbers::At(*spec, *catalog, shownLevel + 1, engine().store());
  // At the last level `next` holds only its defaults and must not reach Change, or a damage of 24
  // would read as falling to 0.
  const auto change = [more](engine::Message a, engine::Message b) {
    return more ? Change(std::move(a), std::move(b)) : a;
  };
  if (engine::Image* icon = icon_Effect.get()) icon->sprite = now.slows ? slowIcon : damageIcon;
  Write(text_Effect, change(now.Effect(), next.Effect()));
  // The Ice tower is left out because its slow already stands in the effect label.
  const bool alsoSlows = !now.slows && now.slow > 0;
  if (engine::GameObject* stat = stat_Slow.get(); stat && stat->activeSelf() != alsoSlows)
    stat->SetActive(alsoSlows);
  Write(text_Slow, alsoSlows ? change(now.Slow(), next.Slow()) : engine::Message());
  // Has to follow the switch of the slow's stat, since only active stats get a place in the row.
  ArrangeStats();
  Write(text_Rate, change(now.Interval(), next.Interval()));
  Write(text_Range, change(now.Range(), next.Range()));
}

void TowerPanelInfo::ArrangeStats() {
  float width = 0;
  int shown = 0;
  for (const engine::Ref<engine::GameObject>& stat : stats)
    if (stat && stat->activeSelf() && stat->rectTransform()) {
      width += stat->rectTransform()->sizeDelta.x;
      ++shown;
    }
  if (shown == 0) return;
  // Starts at the row's left edge, measured from its middle: stats 40 and 60 wide with a gap of 4
  // take 104, so x begins at -52 and their centres land at -32 and 22.
  float x = -(width + statGap * static_cast<float>(shown - 1)) / 2;
  for (const engine::Ref<engine::GameObject>& stat : stats)
    if (stat && stat->activeSelf() && stat->rectTransform()) {
      engine::RectTransform& rt = *stat->rectTransform();
      rt.anchoredPosition.x = x + rt.sizeDelta.x / 2;
      x += rt.sizeDelta.x + statGap;
    }
}

void TowerPanelInfo::Inspect(engine::Inspector& in) {
  in("pips", pips);
  in("pipOn", pipOn);
  in("pipOff", pipOff);
  in("icon_Effect", icon_Effect);
  in("damageIcon", damageIcon);
  in("slowIcon", slowIcon);
  in("text_Name", text_Name);
  in("text_Effect", text_Effect);
  in("stat_Slow", stat_Slow);
  in("text_Slow", text_Slow);
  in("text_Rate", text_Rate);
  in("text_Range", text_Range);
  in("stats", stats);
  in("statGap", statGap);
  in("shownLevel", shownLevel);
}

}  // namespace vornhold
