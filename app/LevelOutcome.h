#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// How a level ended, as a replay must end it again: the result, the base's health, the kills,
// the score and money of the level, and how many frames (steps) and ticks it took from its start.
struct LevelOutcome {
  int level = 0, grade = 0;
  bool won = false;
  int32_t health = 0, kills = 0, score = 0, money = 0;
  long long frames = 0;
  long long ticks = 0;

  nlohmann::ordered_json ToJson() const;
  // The figures a replay must meet, compared one by one; empty when they all do.
  static std::string Differences(const nlohmann::json& recorded, const nlohmann::json& reached);
};

// What the loaded level shows once it is over (its level state's game-over flag is up), counted
// from where it began: `killsBefore` the store's kill counter then, `framesBefore` the frame count.
std::optional<LevelOutcome> ReadOutcome(engine::Engine& engine, int level, int grade,
                                        int32_t killsBefore, long long framesBefore,
                                        long long ticks);

}  // namespace app
