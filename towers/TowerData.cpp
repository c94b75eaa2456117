/*
 * Keeps a copy of the level in force and finds its place in the list by comparing values, so the
 * index is derived from the copy and refreshed before each step up. Enabling starts again at the
 * first level, and every change of level passes through SetCurrentLevel, which also switches the
 * visuals.
 */
#include "towers/TowerData.h"

#include <algorithm>

#include "engine/inspect/Inspector.h"

namespace vornhold {

void TowerLevel::Inspect(engine::Inspector& in) {
  in("cost", cost);
  in("sell", sell);
  in("visualization", visualization);
  in("bullet", bullet);
  in("fireRate", fireRate);
  in("SlowSpeed", SlowSpeed);
  in("levelCurrent", levelCurrent);
  in("isMachineType", isMachineType);
}

void TowerData::OnEnable() {
  // A pooled copy comes back at its first level, visuals included.
  if (!levels.empty()) SetCurrentLevel(levels[0]);
}

// Equal records resolve to the first one, so levels must differ in some field, or a step up to the
// later twin would land back on the earlier index.
void TowerData::RefreshIndex() {
  auto it = std::find(levels.begin(), levels.end(), currentLevel);
  currentLevelIndex = it == levels.end() ? -1 : static_cast<int32_t>(it - levels.begin());
}

void TowerData::SetCurrentLevel(const TowerLevel& level) {
  currentLevel = level;
  RefreshIndex();
  // A level that is not in the list still becomes the current one, but the visuals stay as they
  // were.
  if (currentLevelIndex < 0) return;
  // A level without a visual of its own leaves whatever is shown alone.
  if (!levels[static_cast<size_t>(currentLevelIndex)].visualization) return;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (engine::GameObject* visual = levels[i].visualization.get())
      visual->SetActive(static_cast<int32_t>(i) == currentLevelIndex);
  }
}

const TowerLevel* TowerData::getNextLevel() {
  RefreshIndex();
  const auto last = static_cast<int32_t>(levels.size()) - 1;
  // An unlisted current level has index -1, so the next one is levels[0]; with an empty list last
  // is also -1 and the result is null.
  if (currentLevelIndex < last) return &levels[static_cast<size_t>(currentLevelIndex + 1)];
  return nullptr;
}

void TowerData::increaseLevel() {
  RefreshIndex();
  const auto last = static_cast<int32_t>(levels.size()) - 1;
  if (currentLevelIndex < last) SetCurrentLevel(levels[static_cast<size_t>(currentLevelIndex + 1)]);
}

void TowerData::Inspect(engine::Inspector& in) {
  in("levels", levels);
  in("currentLevel", currentLevel);
  in("currentLevelIndex", currentLevelIndex);
  in("radius", radius);
}

}  // namespace vornhold
