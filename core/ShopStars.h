#pragma once

namespace engine {
class ProgressStore;
}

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

// The shop's numbers as read from the store. The file is the player's to edit (and a disk's to
// damage), so a stored float can be anything: a star count reads as a whole number 0..5 (not
// finite or below 0 reads 0, above 5 reads 5), and a factor as a value within what the shop
// writes (damage 1 to 1.6, rate 0.5 to 1; one that is missing, not finite or not above 0 reads 1,
// nothing bought).
// Clamped as floats, before any conversion: a float beyond an int's range has no int value.
int StarsFromStore(float stored);
float DamageFactorFromStore(float stored);
float RateFactorFromStore(float stored);

// The same, read for tower kind 1..10.
int StoredStars(const engine::ProgressStore& store, int kind);
float StoredDamageFactor(const engine::ProgressStore& store, int kind);
float StoredRateFactor(const engine::ProgressStore& store, int kind);

// Gems the next star costs when a kind has `stars`: 100, 200, ... 500.
inline constexpr int NextStarPrice(int stars) {
  return (stars + 1) * 100;
}

}  // namespace vornhold
