/*
 * Turns star counts into damage and rate factors through one table, and turns stored floats into
 * usable numbers. The readers by tower kind fetch the raw float and pass it to the matching
 * FromStore function. The factor limits come from the same table, so editing an entry can also
 * move what a stored value is clamped to.
 */
#include "core/ShopStars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/StoreKeys.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

namespace {

constexpr std::array<StarEffect, kMaxStars> kEffects = {{
    {true, 1.25f},
    {false, 0.75f},
    {true, 1.5f},
    {false, 0.5f},
    {true, 1.6f},
}};

float FactorAfter(int stars, bool damage) {
  float factor = 1.0f;
  const int reached = std::clamp(stars, 0, kMaxStars);
  // The last matching star replaces earlier ones, nothing multiplies: 4 stars give damage 1.5
  // (star 3) and rate 0.5 (star 4).
  for (int star = 1; star <= reached; ++star)
    if (kEffects[star - 1].damage == damage) factor = kEffects[star - 1].value;
  return factor;
}

// A missing factor reads 0: like one that is not finite, or not above 0, it means nothing bought.
float FactorFromStore(float stored, float low, float high) {
  // NaN compares false with everything, so without the finite check it would pass through the
  // clamp.
  if (!std::isfinite(stored) || stored <= 0) return 1.0f;
  return std::clamp(stored, low, high);
}

}  // namespace

int StarsFromStore(float stored) {
  if (!std::isfinite(stored) || stored < 0) return 0;
  // The cast drops the fraction, so 3.9 reads as 3 stars.
  return static_cast<int>(std::min(stored, static_cast<float>(kMaxStars)));
}

float DamageFactorFromStore(float stored) {
  return FactorFromStore(stored, DamageFactorAfter(0), DamageFactorAfter(kMaxStars));
}

float RateFactorFromStore(float stored) {
  // Rate falls as stars rise, so five stars give the lower bound and none the upper; std::clamp
  // needs them in that order.
  return FactorFromStore(stored, RateFactorAfter(kMaxStars), RateFactorAfter(0));
}

int StoredStars(const engine::ProgressStore& store, int kind) {
  return StarsFromStore(store.GetFloat(keys::StarKey(kind)));
}

float StoredDamageFactor(const engine::ProgressStore& store, int kind) {
  return DamageFactorFromStore(store.GetFloat(keys::MachineDamageKey(kind)));
}

float StoredRateFactor(const engine::ProgressStore& store, int kind) {
  return RateFactorFromStore(store.GetFloat(keys::MachineRateKey(kind)));
}

StarEffect EffectOfStar(int star) {
  if (star < 1 || star > kMaxStars) return {};
  return kEffects[star - 1];
}

float DamageFactorAfter(int stars) {
  return FactorAfter(stars, true);
}

float RateFactorAfter(int stars) {
  return FactorAfter(stars, false);
}

}  // namespace vornhold
