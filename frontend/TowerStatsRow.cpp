#include "frontend/TowerStatsRow.h"

#include "core/ShopStars.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string TowerStatsRow::EffectText(const TowerNumbers& numbers) {
  return numbers.slows ? "-" + numbers.EffectText() : numbers.EffectText();
}

std::string TowerStatsRow::RateText(const TowerNumbers& numbers) {
  return TowerNumbers::Number(numbers.interval, 2) + " s";
}

void TowerStatsRow::Refresh() {
  const engine::ProgressStore& store = engine().store();
  const float damageFactor = StoredDamageFactor(store, kind);
  const float rateFactor = StoredRateFactor(store, kind);
  const int stars = StoredStars(store, kind);
  bool slows = false;
  if (tower && catalog) {
    for (int level = 0; level < 3; ++level) {
      const size_t l = static_cast<size_t>(level);
      const TowerNumbers numbers = TowerNumbers::At(*tower, *catalog, level, store);
      slows = numbers.slows;
      Write(text_Damage[l], EffectText(numbers));
      Write(text_Rate[l], RateText(numbers));
      Write(text_Range[l], numbers.RangeText());
    }
  }
  const char* what = slows ? "SLOW" : "DAMAGE";
  Write(text_Factors, std::to_string(stars) + "/5 STARS   " + what + " x" +
                          TowerNumbers::Number(damageFactor, 2) + "   INTERVAL x" +
                          TowerNumbers::Number(rateFactor, 2));
}

void TowerStatsRow::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("text_Damage", text_Damage);
  in("text_Rate", text_Rate);
  in("text_Range", text_Range);
  in("text_Factors", text_Factors);
}

}  // namespace vornhold
