#pragma once

namespace engine {
class GameObject;
}

namespace vornhold {

// How one kind of weapon applies the hit routine and the kill step. Every
// dealer pays the enemy's value and score and counts the kill in
// "CountAllEnemiesIsKilled"; these switches are where the dealers differ.
struct DealerOptions {
  bool setsBarTime = true;  // the hit shows the enemy's health bar for barSeconds
  float barSeconds = 0.8f;
  bool countsKinds = true;       // "KillGolem" / "KillMystic"
  bool marksSplits = true;       // a killed "9Enemy(Clone)" splits when it is destroyed
  bool countsLevelKills = true;  // `KillInLevel`, the timed levels' kill count
  bool killsOutright = false;    // health goes to 0 whatever the damage
};

inline constexpr DealerOptions kHomingBullet{};
inline constexpr DealerOptions kAreaBullet{};
// The bolt neither shows the bar nor counts kinds, and its kills never split.
inline constexpr DealerOptions kElectricBolt{
    .setsBarTime = false, .countsKinds = false, .marksSplits = false};
inline constexpr DealerOptions kArcingShell{};
// Aura kills do not count towards a timed level's kill target.
inline constexpr DealerOptions kAura{.barSeconds = 1.11f, .countsLevelKills = false};
// The special weapon's strike: every enemy it finds dies, and never splits.
inline constexpr DealerOptions kBomb{.marksSplits = false, .killsOutright = true};

// Strikes one enemy in the frame the weapon hits: shows its bar (unless the
// dealer skips that), lowers its health by max(damage, 0) in 32-bit floats
// and runs the kill step once the health is at or below 0. An object without
// `MoveEnemy` or without the "HealthBar" child cannot be struck.
//
// An enemy killed earlier in the same frame is still there (its destruction
// completes at the end of the frame) but is not struck again: each kill is
// settled once, its money, score and counts paid once.
void Hit(engine::GameObject& enemy, float damage, const DealerOptions& options);

// The kill step, in its fixed order: kind counters, death sound, split mark,
// recycle (the destruction completes at the end of the frame, so the values
// read next are still the enemy's), money, score, "CountAllEnemiesIsKilled",
// `KillInLevel`.
void Kill(engine::GameObject& enemy, const DealerOptions& options);

}  // namespace vornhold
