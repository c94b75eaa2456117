#include "frontend/ReplayWords.h"

namespace vornhold::replay_words {

std::string ContinueLevel(int32_t level) {
  return "Continue level " + std::to_string(level);
}

const char* Discard() {
  return "DISCARD";
}

const char* ReplaysButton() {
  return "REPLAYS";
}

std::string ReplaysOfLevel(int32_t level) {
  return "LEVEL " + std::to_string(level) + " REPLAYS";
}

const char* NoReplaysYet() {
  return "No replays yet: every game of this level won or lost is kept here.";
}

const char* Watch() {
  return "WATCH";
}

const char* Grade(int32_t grade) {
  switch (grade) {
    case 1:
      return "EASY";
    case 2:
      return "MEDIUM";
    case 3:
      return "HARD";
    default:
      return "";
  }
}

const char* Result(bool won) {
  return won ? "WON" : "LOST";
}

std::string Score(int32_t score) {
  return "SCORE " + std::to_string(score);
}

const char* Watching() {
  return "REPLAY";
}

const char* Pause(bool paused) {
  return paused ? "PLAY" : "PAUSE";
}

std::string Speed(int32_t speed) {
  return "x" + std::to_string(speed);
}

const char* Exit() {
  return "EXIT";
}

const char* Over() {
  return "THE END";
}

}  // namespace vornhold::replay_words
