#pragma once

#include <cstdint>

#include "engine/locale/Message.h"

namespace vornhold {

// Every word the title, the map and a replay's controls show about continued levels and
// replays, made in one place each.
namespace replay_words {

engine::Message ContinueLevel(int32_t level);   // "Continue level 3"
engine::Message Discard();                      // "DISCARD"
engine::Message ReplaysButton();                // "REPLAYS"
engine::Message ReplaysOfLevel(int32_t level);  // "LEVEL 3 REPLAYS"
engine::Message NoReplaysYet();
engine::Message Watch();               // "WATCH"
engine::Message Grade(int32_t grade);  // "EASY", "MEDIUM", "HARD"
engine::Message Result(bool won);      // "WON", "LOST"
engine::Message Score(int32_t score);  // "SCORE 1394"
engine::Message Watching();            // "REPLAY": the level's own caption says which
engine::Message Pause(bool paused);    // "PAUSE" / "PLAY"
engine::Message Speed(int32_t speed);  // "×2"
engine::Message Exit();                // "EXIT"
engine::Message Over();                // "THE END"

}  // namespace replay_words

}  // namespace vornhold
