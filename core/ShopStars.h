#pragma once

// What the upgrade shop's stars do. Each star a tower kind reaches writes one
// factor: stars 1, 3 and 5 raise the damage factor, stars 2 and 4 cut the fire
// interval factor. The battle reads the factors from the store; these tables
// are the one place that knows which star wrote which value.
namespace vornhold {

inline constexpr int kMaxStars = 5;

struct StarEffect {
  bool damage = true;  // the damage factor, else the rate factor
  float value = 1.0f;
};

// The effect of reaching `star` (1..5); a star outside that range has none.
StarEffect EffectOfStar(int star);

// The factors a kind holds with `stars` stars bought (0..5, clamped).
float DamageFactorAfter(int stars);
float RateFactorAfter(int stars);

// Gems the next star costs when a kind has `stars`: 100, 200, ... 500.
inline constexpr int NextStarPrice(int stars) {
  return (stars + 1) * 100;
}

}  // namespace vornhold
