#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/journal/JournalFormat.h"
#include "engine/locale/Message.h"

namespace engine {
class Engine;
}

namespace app {

// What a journal must name for this game to play it as it was played.
struct GameStamp {
  std::string version;   // the game's version and the commit it was built from
  std::string dataHash;  // content::GameDataHash of the data in use
};

// This very game on the data in `dataDirectory`: "0.1.0+3f2c1a9b0d4e" from a git checkout (a
// change of code that kept the version number would play a journal otherwise), the version
// alone from sources without git.
GameStamp ThisGame(const std::filesystem::path& dataDirectory);

// A journal read from a file and checked against this game.
struct LoadedJournal {
  engine::journal::Journal journal;
  size_t goodBytes = 0;  // the whole lines, where a continued journal goes on
  // Why this game cannot play it, in the player's words (English in the log); empty when it can.
  engine::Message refusal;
  // The header's own fields, once it reads.
  int level = 0, grade = 0, buildIndex = 0;
  std::string date;
};

// Reads and checks a journal: its lines, the game, version and data it names, its level and
// its frame rate. `strict`: every line must be whole (a replay kept or shared); otherwise a
// torn last line, what a killed game leaves, is dropped.
LoadedJournal LoadJournal(const std::filesystem::path& file, const GameStamp& stamp,
                          engine::Engine& engine, bool strict);

// Where a store keeps the journal of the level being played and the replays of finished ones:
// beside its file, as "<name>.journal" and in the folder "replays". A store without a file keeps
// neither.
class ReplayShelf {
 public:
  static constexpr int kKeptPerLevel = 20;

  explicit ReplayShelf(const std::filesystem::path& storeFile);

  bool enabled() const { return !journal_.empty(); }
  const std::filesystem::path& journal() const { return journal_; }
  const std::filesystem::path& folder() const { return folder_; }

  // The journal of a finished level, kept as one of its replays (written whole, or not at
  // all); the oldest of the level beyond kKeptPerLevel go. The journal is removed once its
  // replay is safely written. Returns the replay's path, or empty with `error` set.
  std::filesystem::path Keep(int level, const std::string& date, std::string& error) const;
  // The replays of a level, newest first.
  std::vector<std::filesystem::path> Replays(int level) const;
  // The replay a listing named: a file name of the shelf, nothing else. Empty when `id` is not
  // one.
  std::filesystem::path Find(const std::string& id) const;

 private:
  std::filesystem::path journal_;
  std::filesystem::path folder_;
};

}  // namespace app
