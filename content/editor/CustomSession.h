#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/LevelData.h"
#include "content/LevelRules.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/Verdict.h"

namespace content {

class EditorDocument;

// What the Custom page, a player's level and the editor share across scene
// loads, for as long as the game runs: the folders the levels come from, the
// level about to be played, and the level being edited (which outlives a
// test-play of it, with its history).
struct CustomSession {
  CustomSession();
  ~CustomSession();

  CustomLevelFolders folders;

  struct Play {
    LevelData level;
    // The file's hash: a win is kept under it. Empty for a trial.
    std::string hash;
    // Tried from the editor: nothing is settled and the end panels lead back
    // to the editor.
    bool trial = false;
  };
  std::optional<Play> play;
  // The next time the level map shows, the Custom page opens over it (back
  // from a player's level).
  bool backToCustomPage = false;

  std::unique_ptr<EditorDocument> editing;
  // The battle HUD on every screen shape, measured the first time the editor
  // opens.
  std::optional<rules::HudMap> hud;
  // Runs the simulator on a level file away from the game's thread; none
  // where the platform cannot.
  VerdictRunner* judge = nullptr;
  // What the simulator said of each saved file, by the hash of its bytes.
  std::map<std::string, Verdict> judged;
  // The last run that failed, and why.
  std::string judgeError;
};

}  // namespace content
