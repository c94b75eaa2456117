#include "content/editor/EditorWords.h"

namespace content::words {

std::string YourFolder(const std::string& folder) {
  return "Your levels: " + folder;
}

std::string NoLevelsYet(const std::string& folder) {
  return "No levels yet. NEW LEVEL makes one; level files put in " + folder + " show up here.";
}

std::string FilesLeft(size_t left, size_t limit) {
  return std::to_string(left) + " more files are not read (at most " + std::to_string(limit) +
         " a folder).";
}

std::string By(const std::string& author) {
  return "by " + author;
}

std::string Best(int32_t score) {
  return "BEST " + std::to_string(score);
}

std::string FileState(const std::string& file, bool dirty) {
  return dirty ? file + ", not saved" : file;
}

std::string Problems(size_t count, const std::string& first) {
  return (count == 1 ? std::string("1 PROBLEM: ") : std::to_string(count) + " PROBLEMS: ") + first;
}

std::string TapsPutDown(const std::string& decoration) {
  return "A tap on the field puts down: " + decoration;
}

std::string WaveOf(size_t wave, size_t waves) {
  return "WAVE " + std::to_string(wave) + " OF " + std::to_string(waves);
}

std::string EnemiesIn(int64_t wave, int64_t level) {
  return std::to_string(wave) + " enemies in this wave, " + std::to_string(level) + " in the level";
}

std::string GroupNumber(size_t group) {
  return "GROUP " + std::to_string(group);
}

std::string Times(int32_t count) {
  return "x " + std::to_string(count);
}

std::string RoadCode(const std::string& code) {
  return "ROAD " + code;
}

std::string ClockSeconds(float seconds) {
  const int s = static_cast<int>(seconds);
  return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}

const char* GradeName(int grade) {
  static constexpr const char* kGrades[] = {"Easy", "Medium", "Hard"};
  return grade >= 1 && grade <= 3 ? kGrades[grade - 1] : "?";
}

std::string WonWithoutTowers(const std::vector<int>& grades) {
  std::string list;
  for (int g : grades) list += std::string(list.empty() ? "" : ", ") + GradeName(g);
  return "Won without a single tower at " + list + ": the towers are not needed there.";
}

std::string NeverEnds(int grade) {
  return std::string(GradeName(grade)) + " never ends: the battle was given up after an hour.";
}

std::string GradeLost(int grade) {
  return std::string(GradeName(grade)) + " is lost by the built-in player: it may be too hard.";
}

std::string Outcome(bool won, bool finished, int health, int money) {
  if (!finished) return "NEVER ENDS";
  if (!won) return "LOST: $ " + std::to_string(money) + " left";
  return "WON: " + std::to_string(health) + " health, $ " + std::to_string(money) + " left";
}

}  // namespace content::words
