/*
 * Tracks which entry of levels is in force and shows its visualization while hiding the others.
 * Enabling goes back to the first entry, and increaseLevel steps forward until getNextLevel
 * returns null at the end.
 */
#include "battle/MonsterData.h"

#include "engine/inspect/Inspector.h"

namespace vornhold {

void MonsterLevel::Inspect(engine::Inspector& in) {
  in("cost", cost);
  in("visualization", visualization);
  in("bullet", bullet);
  in("fireRate", fireRate);
}

void MonsterData::OnEnable() {
  if (!levels.empty()) CurrentLevel(levels.front());
}

const MonsterLevel* MonsterData::CurrentLevel() const {
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= levels.size()) return nullptr;
  return &levels[static_cast<size_t>(currentLevel)];
}

void MonsterData::CurrentLevel(const MonsterLevel& level) {
  int32_t position = -1;
  // Entries are matched by address, so an equal copy is not accepted.
  for (size_t i = 0; i < levels.size(); ++i)
    if (&levels[i] == &level) position = static_cast<int32_t>(i);
  if (position < 0) return;
  currentLevel = position;
  // Without a visualization of its own, the new level leaves the earlier one on show.
  if (!level.visualization) return;
  for (size_t i = 0; i < levels.size(); ++i)
    if (engine::GameObject* shown = levels[i].visualization.get())
      shown->SetActive(static_cast<int32_t>(i) == currentLevel);
}

const MonsterLevel* MonsterData::getNextLevel() const {
  // Before the first enabling the position is -1 and has no next level, so increaseLevel does
  // nothing.
  if (currentLevel < 0) return nullptr;
  const auto next = static_cast<size_t>(currentLevel) + 1;
  return next < levels.size() ? &levels[next] : nullptr;
}

void MonsterData::increaseLevel() {
  if (const MonsterLevel* next = getNextLevel()) CurrentLevel(*next);
}

void MonsterData::Inspect(engine::Inspector& in) {
  in("levels", levels);
  in.ReadOnly("currentLevel", currentLevel);
}

}  // namespace vornhold
