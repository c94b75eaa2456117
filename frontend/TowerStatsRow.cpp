/*
 * Works out the texts of one tower kind's row from its base numbers and the factors in the store.
 * Refresh reads the factors once, fills the three level columns and then the summary line; the
 * text methods only format what they are given.
 */
#include "frontend/TowerStatsRow.h"

#include <cmath>
#include <cstdio>

#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

// Up to `digits` decimals, without trailing zeros: 24.5, 10, 0.35.
std::string Number(float value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
  std::string s = text;
  // Only a text with a point is trimmed: with 0 digits, "10" would otherwise lose its zero and
  // read "1".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string TowerStatsRow::DamageText(int level, float damageFactor) const {
  // Used as an index without a check, so level must be 0 to 2.
  const size_t l = static_cast<size_t>(level);
  switch (rule) {
    case DamageRule::Projectile:
      // The cast drops the fraction: a base of 10 at factor 1.25 gives 12.5 and shows "12".
      return std::to_string(static_cast<int32_t>(damageFactor * damage[l]));
    case DamageRule::Pulse:
      return Number(damage[l] * damageFactor, 1);
    case DamageRule::Slow:
      // A slow of 0.3 at factor 1.5 shows "-0.45".
      return "-" + Number(slow[l] * damageFactor, 2);
  }
  return {};
}

std::string TowerStatsRow::RateText(float seconds) {
  return Number(seconds, 2) + " s";
}

std::string TowerStatsRow::RangeText(float units) {
  return Number(units, 1);
}

void TowerStatsRow::Refresh() {
  const engine::ProgressStore& store = engine().store();
  const float damageFactor = store.GetFloat(keys::MachineDamageKey(kind));
  const float rateFactor = store.GetFloat(keys::MachineRateKey(kind));
  const float stars = store.GetFloat(keys::StarKey(kind));
  for (int level = 0; level < 3; ++level) {
    const size_t l = static_cast<size_t>(level);
    Write(text_Damage[l], DamageText(level, damageFactor));
    // The interval is fixed when a tower is built, from its first level.
    Write(text_Rate[l], RateText(fireRate * rateFactor));
    Write(text_Range[l], RangeText(range[l]));
  }
  // Stars are rounded down: 2.5 stars with factors 1.25 and 0.75 read "2/5 STARS   DAMAGE x1.25
  // INTERVAL x0.75".
  const char* what = rule == DamageRule::Slow ? "SLOW" : "DAMAGE";
  Write(text_Factors, Number(std::floor(stars), 0) + "/5 STARS   " + what + " x" +
                          Number(damageFactor, 2) + "   INTERVAL x" + Number(rateFactor, 2));
}

void TowerStatsRow::Inspect(engine::Inspector& in) {
  in("kind", kind);
  in("rule", rule);
  in("damage", damage);
  in("slow", slow);
  in("fireRate", fireRate);
  in("range", range);
  in("text_Damage", text_Damage);
  in("text_Rate", text_Rate);
  in("text_Range", text_Range);
  in("text_Factors", text_Factors);
}

}  // namespace vornhold
