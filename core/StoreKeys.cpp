/*
 * Builds the store keys that depend on a number or a file hash. Tower keys go through a range
 * check and come back empty for an unknown kind, while the level, achievement and hash keys use
 * their argument unchecked.
 */
#include "core/StoreKeys.h"

namespace vornhold::keys {

namespace {
bool IsTowerKind(int kind) {
  return kind >= 1 && kind <= kTowerKinds;
}
}  // namespace

std::string StarLevelKey(int levelIndex) {
  return "StarLevel_" + std::to_string(levelIndex);
}

std::string AchiKey(int achievementIndex) {
  return "Achi" + std::to_string(achievementIndex);
}

std::string MachineDamageKey(int towerKind) {
  return IsTowerKind(towerKind) ? "Machine" + std::to_string(towerKind) + "Damage" : std::string();
}

std::string MachineRateKey(int towerKind) {
  return IsTowerKind(towerKind) ? "Machine" + std::to_string(towerKind) + "Rate" : std::string();
}

std::string_view StarKey(int towerKind) {
  // Kinds start at 1 and the array at 0, so kind 10 reads index 9.
  return IsTowerKind(towerKind) ? kStarKeys[towerKind - 1] : std::string_view();
}

std::string CustomStarsKey(std::string_view fileHash) {
  return "CustomStars_" + std::string(fileHash);
}

std::string CustomBestKey(std::string_view fileHash) {
  return "CustomBest_" + std::string(fileHash);
}

}  // namespace vornhold::keys
