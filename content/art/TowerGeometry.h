#pragma once

// Shared frame of a tower body and its turning gun: both are painted on the
// same canvas with the same pivot (the centre of the tower's footprint), so
// the renderer draws the gun at the tower's own position.
namespace content::art {

inline constexpr double kTowerWidth = 1.4, kTowerHeight = 1.6;  // world units
inline constexpr float kTowerPivotY = 0.64f;

// Levels grow the whole tower; details are added on top of that.
inline double TowerScale(int level) {
  return 0.8 + 0.12 * (level - 1);
}

// Height above the footprint centre, before the level scale, at which the gun
// of a targeting kind turns: the top of its mount ring on the body.
inline double GunMountHeight(int kind, int level) {
  bool tier = level >= 2;  // the kinds that gain a second tier lift their gun
  switch (kind) {
    case 1:
      return tier ? 0.25 : 0.18;
    case 3:
      return tier ? 0.27 : 0.19;
    case 5:
      return 0.21;
    case 7:
      return 0.23;
    case 8:
      return tier ? 0.26 : 0.20;
    case 10:
      return 0.21;
    default:
      return 0.2;
  }
}

inline bool IsTargetingKind(int kind) {
  return kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 8 || kind == 10;
}

}  // namespace content::art
