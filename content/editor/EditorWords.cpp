/*
 * Makes the messages that carry a value, putting names and numbers into numbered places so a
 * translation can reorder them. Text that comes from files and players passes through Name rather
 * than being looked up as a phrase. Where a count decides between singular and plural, TrN takes
 * it first and shows it as {0}.
 */
#include "content/editor/EditorWords.h"

namespace content::words {

using engine::Message;
using engine::Tr;
using engine::TrN;

namespace {

Message Name(const std::string& text) {
  return Message::Name(text);
}

}  // namespace

Message YourFolder(const std::string& folder) {
  return Tr("Your levels: {0}", Name(folder));
}

Message NoLevelsYet(const std::string& folder) {
  return Tr("No levels yet. NEW LEVEL makes one; level files put in {0} show up here.",
            Name(folder));
}

// The files left over choose the wording, not the limit: 1 and 50 give "1 more file is not read
// (at most 50 a folder)."
Message FilesLeft(size_t left, size_t limit) {
  return TrN("{0} more file is not read (at most {1} a folder).",
             "{0} more files are not read (at most {1} a folder).", left, limit);
}

Message By(const std::string& author) {
  // TRANSLATORS: the author of a player's level, "by Ana".
  return Tr("by {0}", Name(author));
}

Message Best(int32_t score) {
  return Tr("BEST {0}", score);
}

Message FileState(const std::string& file, bool dirty) {
  return dirty ? Tr("{0}, not saved", Name(file)) : Name(file);
}

Message Problems(size_t count, const std::string& first) {
  // The rule's own words name files, fields and numbers, as the level test writes them.
  return TrN("{0} PROBLEM: {1}", "{0} PROBLEMS: {1}", count, Name(first));
}

Message TapsPutDown(const std::string& decoration) {
  // The decoration's name is its picture's ("tree/2").
  return Tr("A tap on the field puts down: {0}", Name(decoration));
}

Message WaveOf(size_t wave, size_t waves) {
  return Tr("WAVE {0} OF {1}", wave, waves);
}

// The count that picks the plural is unsigned, so a negative one is raised to 0 first; cast as it
// is, -1 would turn into a huge number.
Message EnemiesIn(int64_t wave, int64_t level) {
  return TrN("{0} enemy in this wave, {1} in the level",
             "{0} enemies in this wave, {1} in the level",
             static_cast<uint64_t>(wave < 0 ? 0 : wave), level);
}

Message GroupNumber(size_t group) {
  return Tr("GROUP {0}", group);
}

Message Times(int32_t count) {
  // The multiplication sign: a sign in every language.
  return engine::Compose("\u00d7 {0}", count);
}

Message RoadCode(const std::string& code) {
  return Tr("ROAD {0}", Name(code));
}

// Fractions are cut off, not rounded, and seconds below ten get a leading zero: 65.9 gives "1:05".
Message ClockSeconds(float seconds) {
  const int s = static_cast<int>(seconds);
  return Message::Verbatim(std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") +
                           std::to_string(s % 60));
}

// The "grade" context keeps these entries apart from the same words used elsewhere. A number
// outside 1 to 3 shows as "?".
Message GradeName(int grade) {
  switch (grade) {
    case 1:
      return engine::TrC("grade", "Easy");
    case 2:
      return engine::TrC("grade", "Medium");
    case 3:
      return engine::TrC("grade", "Hard");
    default:
      return Message::Verbatim("?");
  }
}

// Builds the list by wrapping what is there so far: grades 1 and 3 give "Easy", then "Easy, Hard".
Message WonWithoutTowers(const std::vector<int>& grades) {
  Message list;
  for (int g : grades)
    list = list.empty() ? GradeName(g) : engine::Compose("{0}, {1}", list, GradeName(g));
  return Tr("Won without a single tower at {0}: the towers are not needed there.", list);
}

Message NeverEnds(int grade) {
  return Tr("{0} never ends: the battle was given up after an hour.", GradeName(grade));
}

Message GradeLost(int grade) {
  return Tr("{0} is lost by the built-in player: it may be too hard.", GradeName(grade));
}

// An unfinished battle is reported first, whatever `won` says. A lost one shows the money but not
// the health.
Message Outcome(bool won, bool finished, int health, int money) {
  if (!finished) return Tr("NEVER ENDS");
  if (!won) return Tr("LOST: $ {0} left", money);
  return Tr("WON: {0} health, $ {1} left", health, money);
}

}  // namespace content::words
