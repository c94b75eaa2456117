#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::journal {

// Appends a journal's lines to its file. Lines wait in memory until Write hands them to the file
// (which a killed process does not undo) and Sync puts them on the disk (which a power cut does
// not undo); a write cut short leaves a torn last line, which ReadJournal drops.
//
// Like the progress store's file, the journal is only ever a regular file of its own: a link,
// directory, FIFO or device at its path is refused, never followed or written through.
class JournalWriter {
 public:
  // A new, empty journal at `file` (an old one there is replaced). Null with `error` set when the
  // file cannot be made.
  static std::unique_ptr<JournalWriter> Create(const std::filesystem::path& file,
                                               std::string& error);
  // The journal at `file`, to go on after its first `keepBytes` bytes (the whole lines
  // ReadJournal found); whatever follows them, a torn line, is cut off first.
  static std::unique_ptr<JournalWriter> Resume(const std::filesystem::path& file, size_t keepBytes,
                                               std::string& error);
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  void Add(std::string_view line) { pending_ += line; }
  // False once a write or sync has failed; the journal then takes no more.
  bool Write();
  bool Sync();

  const std::filesystem::path& file() const { return file_; }
  // Bytes in the file, and waiting to go there.
  uint64_t bytes() const { return written_ + pending_.size(); }
  const std::string& error() const { return error_; }

 private:
  JournalWriter(std::filesystem::path file, int fd, uint64_t written);
  bool Fail(std::string_view what);

  std::filesystem::path file_;
  int fd_;
  uint64_t written_;
  std::string pending_;
  std::string error_;
  bool unsynced_ = false;
};

}  // namespace engine::journal
