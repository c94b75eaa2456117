/*
 * Keeps the effect of each star in one table and answers lookups from it, either for a single star
 * or for the factor a star count adds up to.
 */
#include "core/ShopStars.h"

#include <algorithm>
#include <array>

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
  // A later star replaces the value of an earlier one instead of multiplying it: 4 stars give
  // damage 1.5 and rate 0.5.
  for (int star = 1; star <= reached; ++star)
    if (kEffects[star - 1].damage == damage) factor = kEffects[star - 1].value;
  return factor;
}

}  // namespace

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
