/*
 * Once the level starts, writes its name and grade into the caption and, for a timed level, hands
 * over the kill target of the stored grade.
 */
#include "content/editor/CustomLevelStart.h"

#include "battle/GameManagerBehavior.h"
#include "core/StoreKeys.h"
#include "engine/inspect/Inspector.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace content {

void CustomLevelStart::Start() {
  vornhold::GameManagerBehavior* gm = gameManager.get();
  if (!gm) return;
  const int32_t grade = engine().store().GetInt(vornhold::keys::kGrade);
  // Grades count from 1 and index both arrays as grade - 1, so 2 picks "MEDIUM" and killTarget[1].
  // Any other value leaves caption and target alone.
  if (grade < 1 || grade > 3) return;
  const engine::Message grades[] = {engine::Tr("EASY"), engine::Tr("MEDIUM"), engine::Tr("HARD")};
  // The level's name is its author's.
  if (engine::Text* caption = gm->Level_Infor.get())
    caption->Say(engine::Compose("{0} - {1}", engine::Message::Name(name), grades[grade - 1]));
  if (timed) gm->MaxWave(killTarget[static_cast<size_t>(grade - 1)]);
}

void CustomLevelStart::Inspect(engine::Inspector& in) {
  in("gameManager", gameManager);
  in("name", name);
  in("timed", timed);
  in("killTarget", killTarget);
}

}  // namespace content
