/*
 * Keeps whole-level copies on two stacks for undo and redo, and carries the edited level to disk
 * through the same reader that loads custom levels. Change and Move put the earlier level on the
 * undo stack, and Undo and Redo pass the current level between the stacks. Save turns the level
 * into text, has it read back, then picks its way by the stored hash: an empty one means create a
 * file, otherwise the file on disk must still match it. The path, hash and saved copy move on
 * together, after a successful write.
 */
#include "content/editor/EditorDocument.h"

#include <system_error>

#include "content/JsonReader.h"
#include "content/LevelWriter.h"
#include "content/editor/CustomLevels.h"
#include "content/editor/LevelEdits.h"
#include "engine/store/FileIo.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// Tries to create `file`; if something took the name, the next fresh name.
bool CreateFresh(fs::path& file, const std::string& text, const CustomLevelFolders& folders,
                 std::string& error) {
  constexpr int kTries = 5;
  for (int i = 0; i < kTries; ++i) {
    std::error_code ec;
    if (i == 0 && !file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (engine::CreateFileAtomically(file, text, error)) return true;
    // A failure with nothing at the path was not about the name, so another name would not help
    // and `error` goes back as it is. symlink_status looks at the link itself, so a link to a
    // missing target still counts as a taken name. On success `file` holds the name really
    // written, which may differ from the one passed in.
    if (!fs::exists(fs::symlink_status(file, ec)) || folders.own().empty()) return false;
    file = folders.FreshFile();
    fs::create_directories(file.parent_path(), ec);
  }
  return false;
}

}  // namespace

EditorDocument EditorDocument::Open(const CustomLevelFile& file) {
  EditorDocument doc;
  doc.file_ = file.path;
  if (file.level) {
    doc.level_ = *file.level;
    doc.savedLevel_ = *file.level;
    doc.savedHash_ = file.hash;
  } else {
    // The hash stays empty, so a later Save goes by the create path and does not treat the
    // unreadable file as its own to replace.
    doc.level_ = edits::NewLevel();
  }
  return doc;
}

EditorDocument EditorDocument::New(fs::path file) {
  EditorDocument doc;
  doc.level_ = edits::NewLevel();
  doc.level_.number = kCustomLevelNumber;
  doc.level_.file = file.filename().string();
  doc.file_ = std::move(file);
  return doc;
}

void EditorDocument::Record() {
  undo_.push_back(level_);
  if (undo_.size() > kHistory) undo_.erase(undo_.begin());
  redo_.clear();
}

bool EditorDocument::Change(const std::function<bool(LevelData&)>& edit) {
  moving_ = false;
  LevelData before = level_;
  // An edit that reports false may still have touched the level, so the copy is put back; one that
  // reports true but leaves an equal level adds no step and keeps the redo steps.
  if (!edit(level_) || level_ == before) {
    level_ = std::move(before);
    return false;
  }
  undo_.push_back(std::move(before));
  if (undo_.size() > kHistory) undo_.erase(undo_.begin());
  redo_.clear();
  return true;
}

void EditorDocument::Move(const std::function<void(LevelData&)>& edit) {
  if (!moving_) {
    Record();
    moving_ = true;
  }
  edit(level_);
}

bool EditorDocument::Undo() {
  moving_ = false;
  // A drag that moved nothing left a step equal to the level: it goes too.
  while (!undo_.empty() && undo_.back() == level_) undo_.pop_back();
  if (undo_.empty()) return false;
  // One step leaves undo_ and one enters redo_, and Redo does the reverse, so neither can push
  // undo_ past kHistory.
  redo_.push_back(std::move(level_));
  level_ = std::move(undo_.back());
  undo_.pop_back();
  return true;
}

bool EditorDocument::Redo() {
  moving_ = false;
  if (redo_.empty()) return false;
  undo_.push_back(std::move(level_));
  level_ = std::move(redo_.back());
  redo_.pop_back();
  return true;
}

namespace {

// The reason is the loader's or the system's own words.
engine::Message NotSaved(const std::string& why) {
  return engine::Tr("Not saved: {0}", engine::Message::Name(why));
}

}  // namespace

EditorDocument::SaveResult EditorDocument::Check(const EnemyTable& enemies) const {
  SaveResult result;
  const CustomLevelFile check = ReadCustomLevelText(LevelFileText(level_), file_, enemies);
  result.saved = check.level.has_value();
  if (!result.saved)
    result.message = engine::Tr("Not ready: {0}", engine::Message::Name(check.error));
  return result;
}

EditorDocument::SaveResult EditorDocument::Save(const EnemyTable& enemies,
                                                const CustomLevelFolders& folders) {
  moving_ = false;
  SaveResult result;
  const std::string text = LevelFileText(level_);
  const CustomLevelFile check = ReadCustomLevelText(text, file_, enemies);
  if (!check.level) {
    result.message = NotSaved(check.error);
    return result;
  }
  std::string error;
  fs::path target = file_;
  std::string changedOutside;
  if (savedHash_.empty()) {
    if (!CreateFresh(target, text, folders, error)) {
      result.message = NotSaved(error);
      return result;
    }
  } else {
    std::string onDisk;
    const engine::ReadOutcome read =
        engine::ReadWholeFile(file_, onDisk, error, JsonReader::kMaxFileBytes, false);
    // A failed read counts as a change too, so a deleted file is not written again under its old
    // name.
    const bool unchanged = read == engine::ReadOutcome::Read && ContentHash(onDisk) == savedHash_;
    if (unchanged) {
      if (!engine::WriteFileAtomically(file_, text, error)) {
        result.message = NotSaved(error);
        return result;
      }
    } else {
      // Someone else's change (or a file gone) is left as it is.
      if (folders.own().empty()) {
        result.message =
            engine::Tr("Not saved: {0} was changed outside the editor, and is not overwritten",
                       engine::Message::Name(file_.filename().string()));
        return result;
      }
      target = folders.FreshFile();
      if (!CreateFresh(target, text, folders, error)) {
        result.message = NotSaved(error);
        return result;
      }
      // The old name is taken here because file_ is about to point at the new file.
      changedOutside = file_.filename().string();
    }
  }
  file_ = target;
  savedHash_ = ContentHash(text);
  // The label is read again with the new path, and before the copy below, so that dirty() is false
  // right after saving.
  level_.file = ReadCustomLevelText(text, file_, enemies).label;
  savedLevel_ = level_;
  result.saved = true;
  const engine::Message saved = engine::Message::Name(file_.filename().string());
  result.message = changedOutside.empty()
                       ? engine::Tr("Saved as {0}", saved)
                       : engine::Tr("{0} was changed outside the editor; Saved as {1}",
                                    engine::Message::Name(changedOutside), saved);
  return result;
}

}  // namespace content
