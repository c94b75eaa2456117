/*
 * Buffers a journal's lines in memory and moves them to a file it holds open. Create and Resume
 * both open through OpenRegular and settle the file's length before they build a writer, so a
 * writer starts out owning an open descriptor. From there bytes go from pending_ through Write to
 * the file, and Sync adds the flush to disk. The first failure ends in Fail, which closes the
 * descriptor; fd_ at -1 is the state later Write and Sync calls test.
 */
#include "engine/journal/JournalWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <spdlog/spdlog.h>

namespace engine::journal {

namespace {

// Opens `file` for writing without following a link and without waiting on a FIFO, and checks
// that what it opened is a regular file. -1 with `error` set otherwise.
int OpenRegular(const std::filesystem::path& file, std::string& error) {
  const int fd = ::open(file.c_str(),
                        O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " +
            (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
    return -1;
  }
  // Asks the open descriptor, not the path, so the file tested is the one that will be written.
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = file.string() + " is not a regular file; it is left alone";
    ::close(fd);
    return -1;
  }
  // O_NONBLOCK was needed for the open alone. O_APPEND puts each write at the current end, so
  // after Resume has cut the file no seek is needed.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, (flags & ~O_NONBLOCK) | O_APPEND);
  return fd;
}

}  // namespace

JournalWriter::JournalWriter(std::filesystem::path file, int fd, uint64_t written)
    : file_(std::move(file)), fd_(fd), written_(written) {}

std::unique_ptr<JournalWriter> JournalWriter::Create(const std::filesystem::path& file,
                                                     std::string& error) {
  const int fd = OpenRegular(file, error);
  if (fd < 0) return nullptr;
  if (::ftruncate(fd, 0) != 0) {
    error = "cannot empty " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<JournalWriter>(new JournalWriter(file, fd, 0));
}

std::unique_ptr<JournalWriter> JournalWriter::Resume(const std::filesystem::path& file,
                                                     size_t keepBytes, std::string& error) {
  const int fd = OpenRegular(file, error);
  if (fd < 0) return nullptr;
  struct stat info;
  // Without this check ftruncate would lengthen a shorter file with zero bytes, which are no
  // journal lines.
  if (::fstat(fd, &info) != 0 || static_cast<uint64_t>(info.st_size) < keepBytes) {
    error = file.string() + " is shorter than the journal that was read from it";
    ::close(fd);
    return nullptr;
  }
  if (::ftruncate(fd, static_cast<off_t>(keepBytes)) != 0 || ::fdatasync(fd) != 0) {
    error = "cannot cut " + file.string() + " back to its whole lines: " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<JournalWriter>(new JournalWriter(file, fd, keepBytes));
}

JournalWriter::~JournalWriter() {
  // Hands over what still waits, without syncing it. Write may fail here and close the descriptor
  // itself, hence the test that follows.
  Write();
  if (fd_ >= 0) ::close(fd_);
}

bool JournalWriter::Fail(std::string_view what) {
  // The message is built before the close, which could change errno.
  error_ = std::string(what) + " " + file_.string() + ": " + std::strerror(errno);
  spdlog::warn("The level's journal stops: {}", error_);
  ::close(fd_);
  fd_ = -1;
  pending_.clear();
  return false;
}

bool JournalWriter::Write() {
  if (fd_ < 0) return false;
  std::string_view data = pending_;
  while (!data.empty()) {
    const ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0) {
      // A signal arrived before any byte was taken, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return Fail("cannot write");
    }
    // A write may take only part: of 100 bytes it takes 60, written_ grows by 60 and the loop goes
    // on with the other 40.
    data.remove_prefix(static_cast<size_t>(n));
    written_ += static_cast<uint64_t>(n);
    unsynced_ = true;
  }
  pending_.clear();
  return true;
}

bool JournalWriter::Sync() {
  if (!Write()) return false;
  // Nothing has reached the file since the last sync, so the costly fdatasync is skipped.
  if (!unsynced_) return true;
  if (::fdatasync(fd_) != 0) return Fail("cannot sync");
  unsynced_ = false;
  return true;
}

}  // namespace engine::journal
