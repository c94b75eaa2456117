#pragma once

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
//                  [--data DIR]
//
// With --shop-videos the bot goes to the shop before every level and
// watches that many free-gems videos there before it buys stars.
//
// Every run ends: a level that has not ended after an hour of game time, a
// screen whose button never becomes reachable, or the frame or wall-time
// limit stops it with the summary's "result" "limit" or "stuck" and a
// "reason". `argv[0]` is "sim". Returns 0 when the campaign ran to its end
// (won or lost), 1 when it was stopped, 2 for bad arguments or data.
int RunCampaign(int argc, char** argv);

}  // namespace vornhold::sim
