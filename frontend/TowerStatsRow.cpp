/*
 * Fills one tower kind's labels from the store and the tower's data. Refresh goes through the
 * three levels, writing effect, rate and range for each from a TowerNumbers, then one line with
 * the stars and both factors. `kind` picks the stars and factors of that line and `tower` the
 * level numbers, so both must be set for the same tower before Refresh runs.
 */
#include "frontend/TowerStatsRow.h"

#include "core/ShopStars.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

void Write(const engine::Ref<engine::Text>& label, engine::Message words) {
  if (label) label->Say(std::move(words));
}

engine::Message Factor(float factor) {
  return engine::Message::Decimal(TowerNumbers::Number(factor, 2));
}

}  // namespace

// The minus sign of a slow is added here and is not part of the number itself.
engine::Message TowerStatsRow::Effect(const TowerNumbers& numbers) {
  return numbers.slows ? engine::Compose("-{0}", numbers.Effect()) : numbers.Effect();
}

engine::Message TowerStatsRow::Rate(const TowerNumbers& numbers) {
  // TRANSLATORS: seconds between a tower's shots in the archive's table ("0.3 s").
  return engine::Tr("{0} s", engine::Message::Decimal(TowerNumbers::Number(numbers.interval, 2)));
}

void TowerStatsRow::Refresh() {
  const engine::ProgressStore& store = engine().store();
  const float damageFactor = StoredDamageFactor(store, kind);
  const float rateFactor = StoredRateFactor(store, kind);
  const int stars = StoredStars(store, kind);
  bool slows = false;
  // Without the tower's data the level labels keep the text they had; the line of factors is still
  // written, in its DAMAGE wording, because `slows` stays false.
  if (tower && catalog) {
    for (int level = 0; level < 3; ++level) {
      const size_t l = static_cast<size_t>(level);
      const TowerNumbers numbers = TowerNumbers::At(*tower, *catalog, level, store);
      slows = numbers.slows;
      Write(text_Damage[l], Effect(numbers));
      Write(text_Rate[l], Rate(numbers));
      Write(text_Range[l], numbers.Range());
    }
  }
  Write(text_Factors, slows ? engine::Tr("{0}/5 STARS   SLOW x{1}   INTERVAL x{2}", stars,
                                         Factor(damageFactor), Factor(rateFactor))
                            : engine::Tr("{0}/5 STARS   DAMAGE x{1}   INTERVAL x{2}", stars,
                                         Factor(damageFactor), Factor(rateFactor)));
}

void TowerStatsRow::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("text_Damage", text_Damage);
  in("text_Rate", text_Rate);
  in("text_Range", text_Range);
  in("text_Factors", text_Factors);
}

}  // namespace vornhold
