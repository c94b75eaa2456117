#pragma once

#include <cstdint>
#include <string>

namespace vornhold {

// Every word the title, the map and a replay's controls show about continued levels and
// replays, made in one place each.
namespace replay_words {

std::string ContinueLevel(int32_t level);   // "Continue level 3"
const char* Discard();                      // "DISCARD"
const char* ReplaysButton();                // "REPLAYS"
std::string ReplaysOfLevel(int32_t level);  // "LEVEL 3 REPLAYS"
const char* NoReplaysYet();
const char* Watch();               // "WATCH"
const char* Grade(int32_t grade);  // "EASY", "MEDIUM", "HARD"
const char* Result(bool won);      // "WON", "LOST"
std::string Score(int32_t score);  // "SCORE 1394"
const char* Watching();            // "REPLAY": the level's own caption says which
const char* Pause(bool paused);    // "PAUSE" / "PLAY"
std::string Speed(int32_t speed);  // "x2"
const char* Exit();                // "EXIT"
const char* Over();                // "THE END"

}  // namespace replay_words

}  // namespace vornhold
