#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/ProgressStore.h"

namespace content {
struct GameData;
}

namespace vornhold::sim {

// `vornhold sim --campaign ...`: a new player's whole game. It starts from an
// empty progress store in a temporary directory and plays through pointer
// input alone: the title, the level map, the level and its grade, the
// loadout (buying towers with the coins it has, picking its team), the
// upgrade shop when it has gems to spend, the level itself with the built-in
// strategy, the end panel and Finish, then the next level, until every
// shipped level is won or one is lost. It prints one JSON line per level
// played and a summary line, or a table with --table.
//
//   sim --campaign [--seed N] [--grade G] [--levels N] [--table]
//                  [--shop-videos N] [--max-frames N] [--max-wall-seconds S]
//                  [--size WxH] [--data DIR]
//
// --size plays on a screen of that many pixels (default 1280x720), so a
// phone's shape shows what the camera and the HUD leave of each field.
// With --shop-videos the bot goes to the shop before every level and
// watches that many free-gems videos there before it buys stars.
//
// Every run ends: a level that has not ended after an hour of game time, a
// screen whose button never becomes reachable, or the frame or wall-time
// limit stops it with the summary's "result" "limit" or "stuck" and a
// "reason". `argv[0]` is "sim". Returns 0 when the campaign ran to its end
// (won or lost), 1 when it was stopped, 2 for bad arguments or data.
int RunCampaign(int argc, char** argv);

// The store as the campaign had it when a level's battle opened: its loadout,
// the towers it had bought and the shop's stars, with the level and grade.
struct LevelStart {
  int level = 0, grade = 0;
  engine::ProgressStore::EntryMap store;
};

struct LevelStarts {
  std::vector<LevelStart> starts;  // in the order played
  std::string result;              // the campaign's end: "won", "lost", "limit" or "stuck"
  std::string reason;              // why it stopped, for "limit" and "stuck"
  double wallSeconds = 0;
};

// Plays the campaign as `sim --campaign --grade ...` does (the same bot, the
// same seed, no shop videos, the store in memory) and keeps the store at the start of each
// battle, telling `onStart` of each as it comes. Throws content::DataError for data the game
// refuses.
LevelStarts CollectLevelStarts(const std::shared_ptr<const content::GameData>& data, uint64_t seed,
                               const std::vector<int>& grades,
                               const std::function<void(const LevelStart&)>& onStart = {});

}  // namespace vornhold::sim
