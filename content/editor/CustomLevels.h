#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelData.h"

namespace content {

struct EnemyTable;

// The level number a player's level plays under: no campaign level has it, so
// the campaign's own rules for a level number (the clock levels' targets)
// never reach it.
inline constexpr int32_t kCustomLevelNumber = 99;

// One level file of a player's (or one another player sent): the level the
// loader read, or the loader's message naming the file and the field.
struct CustomLevelFile {
  std::filesystem::path path;
  std::string label;  // the file's name, as the messages and the page show it
  std::string hash;   // of the file's bytes: its stars and best score are kept under it
  std::optional<LevelData> level;
  std::string error;      // when there is no level
  bool ownFolder = true;  // in the player's own folder, not one named on the command line
};

// 16 hex digits of a hash of the bytes.
std::string ContentHash(std::string_view bytes);

// Reads one file as the page does: a regular file itself (no link, folder or
// device), at most 1 MB, checked by the loader the shipped levels go through.
// Never throws; what the loader refuses comes back as the file's error.
CustomLevelFile ReadCustomLevel(const std::filesystem::path& file, const EnemyTable& enemies);
// The same for bytes already read (the editor's save, the fuzzer).
CustomLevelFile ReadCustomLevelText(std::string_view text, const std::filesystem::path& file,
                                    const EnemyTable& enemies);

// The folders custom levels come from: the player's own
// ($XDG_DATA_HOME/vornhold/levels, where new levels are made) and any others
// named with --levels-dir. Nothing in a file steers where anything is
// written: new files get names of the game's own choosing in the player's
// folder, and a file is only ever written by the editor that opened it.
class CustomLevelFolders {
 public:
  // At most this many files a folder are read; the page says how many more.
  static constexpr size_t kMaxFiles = 100;

  CustomLevelFolders() = default;
  CustomLevelFolders(std::filesystem::path own, std::vector<std::filesystem::path> others)
      : own_(std::move(own)), others_(std::move(others)) {}

  const std::filesystem::path& own() const { return own_; }
  bool empty() const { return own_.empty() && others_.empty(); }

  struct Listing {
    std::vector<CustomLevelFile> files;  // by folder, then by name
    size_t left = 0;                     // files over the limit, not read
  };
  // Every .json file of the folders (hidden files aside), read. A folder that
  // is missing lists nothing.
  Listing Scan(const EnemyTable& enemies) const;

  // A name no file has yet in the player's folder: level-1.json, level-2.json...
  std::filesystem::path FreshFile() const;

 private:
  std::filesystem::path own_;
  std::vector<std::filesystem::path> others_;
};

}  // namespace content
