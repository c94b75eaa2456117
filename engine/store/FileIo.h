#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// File primitives the progress store is built on. They report failures as text rather than
// throwing, because a store that cannot reach its file must keep the game running.
namespace engine {

enum class ReadOutcome {
  Read,
  Missing,   // no such file
  NotAFile,  // a directory, FIFO, device or socket is there: never read, moved or replaced
  TooLarge,  // a regular file over the reader's limit
  Failed,    // permissions, an I/O error: the file may be fine, so it is left alone
};

// Reads the whole regular file into `content`, at most `maxBytes` of it. Everything but Read and
// Missing sets `error`. Opening never blocks, so a FIFO in the way cannot hang the game. Without
// `followLinks` a symbolic link at `file` is NotAFile (files from a folder of other people's
// files are read as they stand, never through a link to somewhere else).
ReadOutcome ReadWholeFile(const std::filesystem::path& file, std::string& content,
                          std::string& error, size_t maxBytes = std::numeric_limits<size_t>::max(),
                          bool followLinks = true);

// Replaces `file` with `content` so that a crash at any moment leaves either the old or the new
// complete file: the data goes to a fresh temporary file in the same directory (created
// exclusively, so nothing planted under its name is followed or overwritten), is synced, renamed
// over the target, and the directory is synced so the rename itself is durable. A target that
// exists and is not a regular file (a symbolic link, a directory, a device) is refused. On
// failure the target is untouched and the temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error);

// The same for a file that must not exist yet: the rename refuses to replace anything that took
// the name in the meantime, and the call fails instead.
bool CreateFileAtomically(const std::filesystem::path& file, std::string_view content,
                          std::string& error);

// How many WriteFileAtomically and CreateFileAtomically calls of this process have put their file
// in place. A file system that keeps its files elsewhere (the browser build's) copies them out
// whenever this moves.
uint64_t AtomicWritesCompleted();

// The prefix of the temporary files WriteFileAtomically makes next to `file`; a random suffix
// follows it.
std::string TemporaryPrefixFor(const std::filesystem::path& file);

// Removes temporary files a killed process left next to `file` (only regular files and links
// whose names are exactly a temporary name of `file`). Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// An advisory lock (flock) on "<file>.lock" beside `file`, held while this lives, so that two
// processes never write one file's family (the file, its temporaries, whatever is kept beside
// it) at the same time. The lock belongs to the process: a second lock of the same file taken
// in the same process shares the first, and the file is unlocked when the last one goes. The
// lock file is created when missing and left in place: removing it would let a third process
// lock a new one while the second still holds the old.
class FileLock {
 public:
  enum class Outcome {
    Held,    // this process holds the lock now
    Busy,    // another process holds it
    Failed,  // no lock could be taken (a read-only folder, a link planted as the lock file)
  };

  FileLock() = default;

  // Tries once, without waiting. Busy and Failed set `error`.
  static Outcome Acquire(const std::filesystem::path& file, FileLock& lock, std::string& error);
  static std::filesystem::path LockFileFor(const std::filesystem::path& file);

  bool held() const { return holder_ != nullptr; }

 private:
  struct Holder;
  std::shared_ptr<const Holder> holder_;
};

// Renames `file` to "<file>.<label>-YYYYMMDD-HHMMSS" (local time; the label is "corrupt" unless
// given), adding "-1", "-2", ... when that name is taken. Never replaces an existing file.
// Returns the new path, or nullopt with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error,
                                               std::string_view label = "corrupt");

}  // namespace engine
