/*
 * Keeps fixed phrases as constants and declares functions for those that need a number, a name or
 * a result filled in. The constants are inline, so the files that include this header share one
 * object for each. VerdictLine is a template defined here: it works with any range whose battles
 * have `won` and `grade`, so the header does not need to include the verdict's own types.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/locale/Message.h"

// Every word the Custom page and the editor show, in one place, each a catalogue entry.
namespace content::words {

// The level map and its Custom page.
inline const engine::Message kCustomButton = engine::Tr("CUSTOM");
inline const engine::Message kCustomTitle = engine::Tr("CUSTOM LEVELS");
inline const engine::Message kNewLevel = engine::Tr("NEW LEVEL");
inline const engine::Message kPlay = engine::Tr("PLAY");
inline const engine::Message kEdit = engine::Tr("EDIT");
inline const engine::Message kNoFolder = engine::Tr("There is no folder for levels of your own.");
inline const engine::Message kElsewhere = engine::Tr("(from another folder)");
// The folder is shown as given, so the caller decides how much of its path the player reads.
engine::Message YourFolder(const std::string& folder);
engine::Message NoLevelsYet(const std::string& folder);
// `left` counts the files passed over, not those in the folder; `limit` is the most read from one
// folder.
engine::Message FilesLeft(size_t left, size_t limit);
engine::Message By(const std::string& author);
engine::Message Best(int32_t score);

// The editor's bars.
inline const engine::Message kBack = engine::Tr("BACK");
inline const engine::Message kSave = engine::Tr("SAVE");
inline const engine::Message kTest = engine::Tr("TEST");
inline const engine::Message kVerdict = engine::Tr("VERDICT");
inline const engine::Message kRoads = engine::Tr("ROADS");
inline const engine::Message kSpots = engine::Tr("SPOTS");
inline const engine::Message kDecor = engine::Tr("DECOR");
inline const engine::Message kWaves = engine::Tr("WAVES");
inline const engine::Message kLevel = engine::Tr("LEVEL");
inline const engine::Message kAddRoad = engine::Tr("+ ROAD");
inline const engine::Message kSplit = engine::Tr("SPLIT");
inline const engine::Message kMerge = engine::Tr("MERGE");
inline const engine::Message kDragASpot =
    engine::Tr("Drag a spot onto the field, or tap the field");
inline const engine::Message kDragADecoration = engine::Tr("Drag onto the field:");
// Matches LevelEditor::Tap, which selects the last waypoint but one after adding: the road's end
// stays the end.
inline const engine::Message kRoadHint = engine::Tr("Tap the field: a bend before the castle");
inline const engine::Message kEveryRuleKept = engine::Tr("Every rule is kept on every screen.");
// Told by Split and Merge when the selection is not a waypoint, since both need a point on a road
// to work at.
inline const engine::Message kChooseAWaypoint = engine::Tr("Choose a waypoint first: tap one.");
// "level-1.json, not saved".
engine::Message FileState(const std::string& file, bool dirty);
// `count` is the number of problems, while `first` is the text of the one shown; the others are
// counted but not spelled out.
engine::Message Problems(size_t count, const std::string& first);
engine::Message TapsPutDown(const std::string& decoration);

// The waves panel.
inline const engine::Message kWavesTitle = engine::Tr("WAVES");
inline const engine::Message kNoWaves = engine::Tr("NO WAVES YET");
inline const engine::Message kAddWave = engine::Tr("+ WAVE");
inline const engine::Message kAddGroup = engine::Tr("+ GROUP");
// Both numbers are printed as given, so an index that counts from zero needs one added before the
// call.
engine::Message WaveOf(size_t wave, size_t waves);
// `wave` picks singular or plural; `level` is the total and is just printed.
engine::Message EnemiesIn(int64_t wave, int64_t level);
// Printed as given, like the numbers of WaveOf.
engine::Message GroupNumber(size_t group);
engine::Message Times(int32_t count);
engine::Message RoadCode(const std::string& code);

// The level panel.
inline const engine::Message kLevelTitle = engine::Tr("THE LEVEL");
inline const engine::Message kName = engine::Tr("NAME");
inline const engine::Message kAuthor = engine::Tr("AUTHOR");
inline const engine::Message kLand = engine::Tr("LAND");
inline const engine::Message kMoney = engine::Tr("MONEY");
inline const engine::Message kHealth = engine::Tr("HEALTH");
inline const engine::Message kBetweenWaves = engine::Tr("BETWEEN");
inline const engine::Message kKills = engine::Tr("KILLS");
inline const engine::Message kClockOn = engine::Tr("CLOCK: ON");
inline const engine::Message kClockOff = engine::Tr("CLOCK: OFF");
// Minutes and seconds, as "1:05", without a catalogue entry.
engine::Message ClockSeconds(float seconds);

// The verdict.
inline const engine::Message kVerdictTitle = engine::Tr("VERDICT");
inline const engine::Message kRunAgain = engine::Tr("RUN AGAIN");
inline const engine::Message kJudging =
    engine::Tr("The built-in player is playing the saved file...");
// LevelEditor::Judge returns without starting for a document that has not been saved, because the
// simulator is given a file and not the level in memory.
inline const engine::Message kSaveFirst =
    engine::Tr("Save the level first: the verdict is of the saved file.");
// Verdicts are kept by the hash of the file they judged, so one can still be right for the file
// while the open level has moved on.
inline const engine::Message kNotSaved =
    engine::Tr("Of the saved file: changes since the save are not in it.");
// A session may have no judge; LevelEditor::Judge then does nothing, and the rest of the editor
// goes on working.
inline const engine::Message kNoVerdicts = engine::Tr("This game cannot run the simulator.");
inline const engine::Message kWithTowers = engine::Tr("THE BUILT-IN PLAYER");
inline const engine::Message kWithoutTowers = engine::Tr("WITHOUT TOWERS");
inline const engine::Message kNoWarnings =
    engine::Tr("No warnings: it takes towers, and every grade is won.");
// "Easy", "Medium", "Hard" for grades 1 to 3.
engine::Message GradeName(int grade);
// Takes all the grades at once and lists them in the order given, while NeverEnds and GradeLost
// speak of one grade each.
engine::Message WonWithoutTowers(const std::vector<int>& grades);
engine::Message NeverEnds(int grade);
engine::Message GradeLost(int grade);
// "WON: 18 health, $ 240 left", "LOST: $ 120 left", "NEVER ENDS".
engine::Message Outcome(bool won, bool finished, int health, int money);
// The status line's summary: "VERDICT: Easy won, Medium won, Hard lost; 1 warning".
template <typename Battles>
engine::Message VerdictLine(const Battles& battles, size_t warnings) {
  engine::Message list;
  for (const auto& b : battles) {
    // `won` alone decides the word here, so a battle that did not finish and was not won reads as
    // lost; Outcome is the one that tells the two apart.
    engine::Message one = b.won ? engine::Tr("{0} won", GradeName(b.grade))
                                : engine::Tr("{0} lost", GradeName(b.grade));
    // The first battle starts the list without a comma. The old list is moved into the new message
    // and the result assigned back.
    list = list.empty() ? std::move(one)
                        : engine::Compose("{0}, {1}", std::move(list), std::move(one));
  }
  // With no warnings the last part is left out rather than written as zero.
  if (warnings == 0) return engine::Tr("VERDICT: {0}", std::move(list));
  // The warnings come first among the arguments because they pick the plural, though the list is
  // read first: one warning gives "VERDICT: Easy won, Hard lost; 1 warning".
  return engine::TrN("VERDICT: {1}; {0} warning", "VERDICT: {1}; {0} warnings", warnings,
                     std::move(list));
}

// Leaving and trying.
inline const engine::Message kLeaveTitle = engine::Tr("LEAVE THE EDITOR?");
// LevelEditor::Leave opens its question when the document has unsaved changes; otherwise it goes
// straight to the menu.
inline const engine::Message kLeaveText = engine::Tr("Your changes since the last save are lost.");
inline const engine::Message kLeave = engine::Tr("LEAVE");
inline const engine::Message kStay = engine::Tr("STAY");
inline const engine::Message kTestTitle = engine::Tr("TRY IT AT");
// Entries of their own in capitals, apart from the mixed-case words of GradeName, so each can be
// translated to fit its place.
inline const engine::Message kEasy = engine::Tr("EASY");
inline const engine::Message kMedium = engine::Tr("MEDIUM");
inline const engine::Message kHard = engine::Tr("HARD");

}  // namespace content::words
