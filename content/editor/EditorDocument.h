#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "engine/locale/Message.h"

namespace content {

class CustomLevelFolders;
struct CustomLevelFile;
struct EnemyTable;

// The level being edited, with its history and its file.
//
// Every change is one step of history; a drag is one step however many
// moves it makes. Saving writes the whole file at once (a crash leaves the
// old file or the new one), and only ever the file the editor opened: a new
// level is written under a fresh name that nothing may take in the meantime,
// and a file changed by someone else since it was opened is not overwritten
// (the level is saved beside it instead).
class EditorDocument {
 public:
  static constexpr size_t kHistory = 200;

  // A file the loader read.
  static EditorDocument Open(const CustomLevelFile& file);
  // A new level, to be saved as `file`.
  static EditorDocument New(std::filesystem::path file);

  const LevelData& level() const { return level_; }
  const std::filesystem::path& file() const { return file_; }
  // The hash of the file's bytes as last read or written; empty before the
  // first save of a new level.
  const std::string& savedHash() const { return savedHash_; }
  bool saved() const { return !savedHash_.empty(); }
  // Differs from the file.
  bool dirty() const { return !savedLevel_ || !(*savedLevel_ == level_); }

  // One step of history: `edit` changes the level and says whether it did.
  bool Change(const std::function<bool(LevelData&)>& edit);
  // A drag: the first move starts a step, the others join it, until End.
  void Move(const std::function<void(LevelData&)>& edit);
  void EndMove() { moving_ = false; }
  bool Undo();
  bool Redo();
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  struct SaveResult {
    bool saved = false;
    engine::Message message;  // what the player is told: where it went, or why not
  };
  // Checks the level with the loader first: a level it would refuse is not
  // written, and the message says why (the loader's words).
  SaveResult Save(const EnemyTable& enemies, const CustomLevelFolders& folders);
  // The loader's verdict on the level as it stands, writing nothing: `saved`
  // is whether it would be read.
  SaveResult Check(const EnemyTable& enemies) const;

 private:
  void Record();

  LevelData level_;
  std::filesystem::path file_;
  std::string savedHash_;
  std::optional<LevelData> savedLevel_;
  std::vector<LevelData> undo_, redo_;
  bool moving_ = false;
};

}  // namespace content
