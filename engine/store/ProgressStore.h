#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/locale/Message.h"
#include "engine/store/FileIo.h"

namespace engine {

// The player's progress: a flat map from case-sensitive keys to a 32-bit int, a 32-bit float or
// a string, kept across launches. Writes change memory at once; only Save() touches the disk,
// and it replaces the whole file atomically.
//
// Readers never fail: a missing key, or a key holding another kind, reads as 0, 0.0f or "".
// Writing a key with another kind replaces its kind.
class ProgressStore {
 public:
  enum class Kind { Int, Float, String };

  // Only the field of `kind` is meaningful; the others keep their zero values.
  struct Value {
    Kind kind = Kind::Int;
    int32_t i = 0;
    float f = 0.0f;
    std::string s;
  };

  using EntryMap = std::map<std::string, Value, std::less<>>;

  // A store with no file behind it; Save() succeeds without writing anything.
  ProgressStore() = default;

  // Who named the file: the game's own data directory, or the player (--store). A player's path
  // may name a file that is not a store at all, which must never be moved or replaced.
  enum class Origin { GameFile, Chosen };

  // The largest file taken for a store; a real one holds a few kilobytes.
  static constexpr size_t kMaxFileBytes = 4 << 20;

  // A store backed by `file`, loaded from it when it exists.
  // - A file that does not parse is renamed aside (never overwritten), a warning naming both
  //   paths is logged, and the store starts empty. With Origin::Chosen that happens only to a
  //   file that looks like a store (a JSON object); any other is refused.
  // - A file that cannot be read (permissions, an I/O error) is left alone: the store starts
  //   empty, never saves, and says so in notice().
  // - A path that is not a regular file (a directory, a link, a FIFO, a device) is refused.
  // - A file another running process holds (see FileLock) is refused; the lock is held for as
  //   long as the store lives. Unfinished saves beside the file are removed only under it.
  // A refused store has refusal() set and is not used: the caller reports it and stops.
  static ProgressStore Open(const std::filesystem::path& file, Origin origin = Origin::GameFile);

  // Two stores saving to one file would undo each other's writes.
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;
  ProgressStore(ProgressStore&&) = default;
  ProgressStore& operator=(ProgressStore&&) = default;

  int32_t GetInt(std::string_view key) const { return GetInt(key, 0); }
  // The default applies only to a missing key (or another kind); a stored 0 reads 0.
  int32_t GetInt(std::string_view key, int32_t defaultValue) const;
  void SetInt(std::string_view key, int32_t value);
  float GetFloat(std::string_view key) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  // A value of any kind, as Entries() gives it: a store copied from another's entries.
  void SetValue(std::string_view key, const Value& value) { Put(key, value); }
  void DeleteAll();

  // Writes the whole store to its file when anything changed since it was read or last written
  // (an unchanged store leaves the file untouched). On failure, and when the file would grow
  // past kMaxFileBytes (which the loader refuses), logs why, tells it in notice(), returns false
  // and leaves both the file and memory as they were (the store stays dirty).
  bool Save();

  // Read-only access for the scenario runner and debug dumps.
  const Value* Find(std::string_view key) const;
  const EntryMap& Entries() const { return entries_; }
  // True when a write changed the store since it was loaded or last saved.
  bool dirty() const { return dirty_; }
  // Empty for a memory-only store.
  const std::filesystem::path& file() const { return file_; }
  // Why the file was not taken at all; empty when it was (or when it was missing).
  const std::string& refusal() const { return refusal_; }
  // What the player should be told about the file: it could not be read, or the last save
  // failed. Empty while all is well. noticeCount() rises with each new notice, so a screen
  // that shows them can tell a new one from one it already showed.
  const std::string& notice() const { return notice_; }
  // The same words, to be shown in the player's language.
  const Message& noticeWords() const { return noticeWords_; }
  int noticeCount() const { return noticeCount_; }

 private:
  void Put(std::string_view key, Value value);
  void Notify(Message words);

  std::filesystem::path file_;
  FileLock lock_;
  EntryMap entries_;
  bool dirty_ = false;
  // Set when the file could not be read, or could not be moved aside: saving would destroy the
  // only copy.
  std::string saveRefusal_;
  std::string refusal_;
  std::string notice_;
  Message noticeWords_;
  int noticeCount_ = 0;
};

}  // namespace engine
