#pragma once

#include <cstdint>
#include <vector>

#include "core/Achievement.h"

namespace engine {
class ProgressStore;
}

namespace vornhold {

// What the menu's badge needs from the achievements page: its list of
// records, in order. The page's component implements this next to being a
// component, so the level state can count claimable achievements without
// knowing the page.
class AchievementList {
 public:
  virtual ~AchievementList() = default;
  virtual const std::vector<Achievement>& achievementRecords() const = 0;

  // Records not yet claimed ("Achi" + i is 0) whose counter has reached
  // their target.
  static int32_t CountClaimable(const std::vector<Achievement>& records,
                                const engine::ProgressStore& store);

 protected:
  AchievementList() = default;
  AchievementList(const AchievementList&) = default;
  AchievementList& operator=(const AchievementList&) = default;
};

}  // namespace vornhold
