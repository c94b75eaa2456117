/*
 * Works out how many achievements are ready to claim by looking up each record in the store.
 */
#include "core/AchievementList.h"

#include "core/StoreKeys.h"
#include "engine/store/ProgressStore.h"

namespace vornhold {

int32_t AchievementList::CountClaimable(const std::vector<Achievement>& records,
                                        const engine::ProgressStore& store) {
  int32_t count = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    // The claim flag goes by position, so reordering the records would attach old claims to other
    // achievements.
    if (store.GetInt(keys::AchiKey(static_cast<int>(i))) != 0) continue;
    if (store.GetInt(records[i].key) >= records[i].totalProgress) ++count;
  }
  return count;
}

}  // namespace vornhold
