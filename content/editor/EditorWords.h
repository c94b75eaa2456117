#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every word the Custom page and the editor show, in one place, so that they
// are easy to find and to route through a catalogue of languages.
namespace content::words {

// The level map and its Custom page.
inline constexpr const char* kCustomButton = "CUSTOM";
inline constexpr const char* kCustomTitle = "CUSTOM LEVELS";
inline constexpr const char* kNewLevel = "NEW LEVEL";
inline constexpr const char* kPlay = "PLAY";
inline constexpr const char* kEdit = "EDIT";
inline constexpr const char* kNoFolder = "There is no folder for levels of your own.";
inline constexpr const char* kElsewhere = "(from another folder)";
std::string YourFolder(const std::string& folder);
std::string NoLevelsYet(const std::string& folder);
std::string FilesLeft(size_t left, size_t limit);
std::string By(const std::string& author);
std::string Best(int32_t score);

// The editor's bars.
inline constexpr const char* kBack = "BACK";
inline constexpr const char* kSave = "SAVE";
inline constexpr const char* kTest = "TEST";
inline constexpr const char* kVerdict = "VERDICT";
inline constexpr const char* kRoads = "ROADS";
inline constexpr const char* kSpots = "SPOTS";
inline constexpr const char* kDecor = "DECOR";
inline constexpr const char* kWaves = "WAVES";
inline constexpr const char* kLevel = "LEVEL";
inline constexpr const char* kAddRoad = "+ ROAD";
inline constexpr const char* kSplit = "SPLIT";
inline constexpr const char* kMerge = "MERGE";
inline constexpr const char* kDragASpot = "Drag a spot onto the field, or tap the field";
inline constexpr const char* kDragADecoration = "Drag onto the field:";
inline constexpr const char* kRoadHint = "Tap the field: a bend before the castle";
inline constexpr const char* kEveryRuleKept = "Every rule is kept on every screen.";
inline constexpr const char* kChooseAWaypoint = "Choose a waypoint first: tap one.";
// "level-1.json, not saved".
std::string FileState(const std::string& file, bool dirty);
std::string Problems(size_t count, const std::string& first);
std::string TapsPutDown(const std::string& decoration);

// The waves panel.
inline constexpr const char* kWavesTitle = "WAVES";
inline constexpr const char* kNoWaves = "NO WAVES YET";
inline constexpr const char* kAddWave = "+ WAVE";
inline constexpr const char* kAddGroup = "+ GROUP";
std::string WaveOf(size_t wave, size_t waves);
std::string EnemiesIn(int64_t wave, int64_t level);
std::string GroupNumber(size_t group);
std::string Times(int32_t count);
std::string RoadCode(const std::string& code);

// The level panel.
inline constexpr const char* kLevelTitle = "THE LEVEL";
inline constexpr const char* kName = "NAME";
inline constexpr const char* kAuthor = "AUTHOR";
inline constexpr const char* kLand = "LAND";
inline constexpr const char* kMoney = "MONEY";
inline constexpr const char* kHealth = "HEALTH";
inline constexpr const char* kBetweenWaves = "BETWEEN";
inline constexpr const char* kKills = "KILLS";
inline constexpr const char* kClockOn = "CLOCK: ON";
inline constexpr const char* kClockOff = "CLOCK: OFF";
std::string ClockSeconds(float seconds);

// The verdict.
inline constexpr const char* kVerdictTitle = "VERDICT";
inline constexpr const char* kRunAgain = "RUN AGAIN";
inline constexpr const char* kJudging = "The built-in player is playing the saved file...";
inline constexpr const char* kSaveFirst = "Save the level first: the verdict is of the saved file.";
inline constexpr const char* kNotSaved = "Of the saved file: changes since the save are not in it.";
inline constexpr const char* kNoVerdicts = "This game cannot run the simulator.";
inline constexpr const char* kWithTowers = "THE BUILT-IN PLAYER";
inline constexpr const char* kWithoutTowers = "WITHOUT TOWERS";
inline constexpr const char* kNoWarnings = "No warnings: it takes towers, and every grade is won.";
// "Easy", "Medium", "Hard" for grades 1 to 3.
const char* GradeName(int grade);
std::string WonWithoutTowers(const std::vector<int>& grades);
std::string NeverEnds(int grade);
std::string GradeLost(int grade);
// "WON: 18 health, $ 240 left", "LOST: $ 120 left", "NEVER ENDS".
std::string Outcome(bool won, bool finished, int health, int money);
// The status line's summary: "VERDICT: Easy won, Medium won, Hard lost; 1 warning".
template <typename Battles>
std::string VerdictLine(const Battles& battles, size_t warnings) {
  std::string line = "VERDICT:";
  for (const auto& b : battles)
    line +=
        std::string(line.size() > 8 ? ", " : " ") + GradeName(b.grade) + (b.won ? " won" : " lost");
  if (warnings > 0)
    line += "; " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
  return line;
}

// Leaving and trying.
inline constexpr const char* kLeaveTitle = "LEAVE THE EDITOR?";
inline constexpr const char* kLeaveText = "Your changes since the last save are lost.";
inline constexpr const char* kLeave = "LEAVE";
inline constexpr const char* kStay = "STAY";
inline constexpr const char* kTestTitle = "TRY IT AT";
inline constexpr const char* kEasy = "EASY";
inline constexpr const char* kMedium = "MEDIUM";
inline constexpr const char* kHard = "HARD";

}  // namespace content::words
