#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "towers/TowerLevel.h"

namespace vornhold {

// The three levels of a tower and the one in force. The attack components
// read the current level; Control raises it.
class TowerData : public engine::Component {
  VH_COMPONENT(TowerData)
 public:
  std::vector<TowerLevel> levels;
  TowerLevel currentLevel;
  int32_t currentLevelIndex = -1;
  float radius = 1;

  const TowerLevel& CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(const TowerLevel& level);
  // The level after the current one, or null at the last level. Refreshes
  // `currentLevelIndex` first; callers rely on that.
  const TowerLevel* getNextLevel();
  void increaseLevel();

  void Inspect(engine::Inspector& in) override;

 protected:
  void OnEnable() override;

 private:
  void RefreshIndex();
};

}  // namespace vornhold
