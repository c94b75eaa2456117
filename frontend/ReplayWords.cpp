#include "frontend/ReplayWords.h"

namespace vornhold::replay_words {

using engine::Tr;
using engine::TrC;

engine::Message ContinueLevel(int32_t level) {
  // TRANSLATORS: the title's offer to play on a level the game was closed in.
  return Tr("Continue level {0}", level);
}

engine::Message Discard() {
  // TRANSLATORS: beside "Continue level 3": throw the unfinished level away.
  return Tr("DISCARD");
}

engine::Message ReplaysButton() {
  return Tr("REPLAYS");
}

engine::Message ReplaysOfLevel(int32_t level) {
  return Tr("LEVEL {0} REPLAYS", level);
}

engine::Message NoReplaysYet() {
  return Tr("No replays yet: every game of this level won or lost is kept here.");
}

engine::Message Watch() {
  // TRANSLATORS: a replay's button: play it to watch.
  return Tr("WATCH");
}

engine::Message Grade(int32_t grade) {
  switch (grade) {
    case 1:
      return Tr("EASY");
    case 2:
      return Tr("MEDIUM");
    case 3:
      return Tr("HARD");
    default:
      return {};
  }
}

engine::Message Result(bool won) {
  // TRANSLATORS: a replay's outcome, beside its date and grade.
  return won ? TrC("replay", "WON") : TrC("replay", "LOST");
}

engine::Message Score(int32_t score) {
  return Tr("SCORE {0}", score);
}

engine::Message Watching() {
  // TRANSLATORS: the replay controls' caption while one plays.
  return TrC("replay controls", "REPLAY");
}

engine::Message Pause(bool paused) {
  return paused ? TrC("replay controls", "PLAY") : TrC("replay controls", "PAUSE");
}

engine::Message Speed(int32_t speed) {
  // The multiplication sign, a sign in every language (an "x" would be a letter).
  return engine::Compose("\u00d7{0}", speed);
}

engine::Message Exit() {
  return TrC("replay controls", "EXIT");
}

engine::Message Over() {
  // TRANSLATORS: the replay controls' caption once a replay has played to its end.
  return Tr("THE END");
}

}  // namespace vornhold::replay_words
