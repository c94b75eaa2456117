/*
 * Turns the end of a level into figures that can be stored and compared. ReadOutcome takes them
 * from the running engine, ToJson gives them field names, and Differences compares two such JSON
 * objects under the same names. A field renamed or added in ToJson therefore has to change in the
 * list in Differences too.
 */
#include "app/LevelOutcome.h"

#include <algorithm>

#include "battle/GameManagerBehavior.h"
#include "core/StoreKeys.h"
#include "engine/loop/Engine.h"
#include "engine/store/ProgressStore.h"

namespace app {

nlohmann::ordered_json LevelOutcome::ToJson() const {
  return {{"level", level},   {"grade", grade},   {"result", won ? "won" : "lost"},
          {"health", health}, {"kills", kills},   {"score", score},
          {"money", money},   {"frames", frames}, {"ticks", ticks}};
}

std::string LevelOutcome::Differences(const nlohmann::json& recorded,
                                      const nlohmann::json& reached) {
  std::string out;
  for (const char* field :
       {"level", "grade", "result", "health", "kills", "score", "money", "frames", "ticks"}) {
    // A field missing on either side counts as null: missing from both it matches, missing from
    // one it is reported, as in "kills null where 12 was recorded".
    const nlohmann::json want = recorded.contains(field) ? recorded[field] : nlohmann::json();
    const nlohmann::json have = reached.contains(field) ? reached[field] : nlohmann::json();
    if (want != have)
      out += std::string(out.empty() ? "" : ", ") + field + " " + have.dump() + " where " +
             want.dump() + " was recorded";
  }
  return out;
}

std::optional<LevelOutcome> ReadOutcome(engine::Engine& engine, int level, int grade,
                                        int32_t killsBefore, long long framesBefore,
                                        long long ticks) {
  const auto* gm = engine.FindObjectOfType<vornhold::GameManagerBehavior>();
  // Until the game-over flag is up there is no outcome, so this can be asked again tick after
  // tick.
  if (!gm || !gm->gameOver) return std::nullopt;
  LevelOutcome outcome;
  outcome.level = level;
  outcome.grade = grade;
  outcome.won = gm->Health() > 0;
  outcome.health = std::max(gm->Health(), 0);
  // The store's counter runs on across levels: 130 now and 118 at the start make 12 kills.
  outcome.kills = engine.store().GetInt(vornhold::keys::kCountAllEnemiesIsKilled) - killsBefore;
  outcome.score = gm->Score();
  outcome.money = gm->MONEY();
  outcome.frames = engine.time().frameCount - framesBefore;
  outcome.ticks = ticks;
  return outcome;
}

}  // namespace app
