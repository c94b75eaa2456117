#include "engine/store/FileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

// mkostemp's "XXXXXX".
constexpr size_t kTemporarySuffix = 6;

// Any thread may save.
std::atomic<uint64_t> completedWrites{0};

std::string Describe(std::string_view what, const std::filesystem::path& file, int err) {
  return std::string(what) + " " + file.string() + ": " + std::strerror(err);
}

// Closes on every path out, so an early return cannot leak the descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // A close that fails after writes can mean the data never reached the file.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// 0 on success, otherwise the errno; EEXIST when `to` is already taken.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // Some file systems (and the browser's C library) cannot refuse atomically; only this process
  // writes next to its store, so checking first is good enough there.
  struct stat info;
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

ReadOutcome ReadWholeFile(const std::filesystem::path& file, std::string& content,
                          std::string& error, size_t maxBytes, bool followLinks) {
  content.clear();
  // Non-blocking, so a FIFO opens at once and is turned away below instead of waiting forever
  // for a writer.
  Fd fd(::open(file.c_str(),
               O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW)));
  if (fd.get() < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    if (errno == ELOOP && !followLinks) {
      error = file.string() + " is a symbolic link";
      return ReadOutcome::NotAFile;
    }
    error = Describe("cannot open", file, errno);
    return errno == ENXIO ? ReadOutcome::NotAFile : ReadOutcome::Failed;
  }
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) {
    error = Describe("cannot examine", file, errno);
    return ReadOutcome::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = file.string() + " is " + (S_ISDIR(info.st_mode) ? "a directory" : "not a regular file");
    return ReadOutcome::NotAFile;
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    error = file.string() + " is " + std::to_string(info.st_size) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    return ReadOutcome::TooLarge;
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return ReadOutcome::Read;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", file, errno);
      return ReadOutcome::Failed;
    }
    // A file that grows while it is read is held to the same limit.
    if (content.size() + static_cast<size_t>(got) > maxBytes) {
      error = file.string() + " is more than the " + std::to_string(maxBytes) + " bytes allowed";
      return ReadOutcome::TooLarge;
    }
    content.append(buffer, static_cast<size_t>(got));
  }
}

std::string TemporaryPrefixFor(const std::filesystem::path& file) {
  return file.string() + ".tmp-";
}

int RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::filesystem::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  const std::string prefix = file.filename().string() + ".tmp-";
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kTemporarySuffix || !name.starts_with(prefix)) continue;
    bool suffixOk = true;
    for (size_t i = prefix.size(); i < name.size(); ++i)
      suffixOk = suffixOk && std::isalnum(static_cast<unsigned char>(name[i]));
    if (!suffixOk) continue;
    struct stat info;
    if (::lstat(it->path().c_str(), &info) != 0) continue;
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) continue;
    // unlink removes a planted link itself, never what it points at.
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

namespace {

bool WriteAtomically(const std::filesystem::path& file, std::string_view content,
                     std::string& error, bool replace) {
  // rename() would replace a link or a special file, not write through it; but the user put it
  // there, so it is refused rather than replaced.
  struct stat existing;
  if (::lstat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    error = file.string() + " is " +
            (S_ISLNK(existing.st_mode)   ? "a symbolic link"
             : S_ISDIR(existing.st_mode) ? "a directory"
                                         : "not a regular file") +
            "; it is not replaced";
    return false;
  }
  std::string name = TemporaryPrefixFor(file) + std::string(kTemporarySuffix, 'X');
  // mkostemp creates the file with O_EXCL: a link or file planted under any name it picks makes
  // it choose another, so nothing outside this directory entry is ever written.
  Fd fd(::mkostemp(name.data(), O_CLOEXEC));
  const std::filesystem::path temporary(name);
  if (fd.get() < 0) {
    error = Describe("cannot create a temporary file for", file, errno);
    return false;
  }
  const auto fail = [&](std::string_view what) {
    error = Describe(what, temporary, errno);
    ::unlink(temporary.c_str());
    return false;
  };
  if (::fchmod(fd.get(), 0644) != 0) return fail("cannot set the mode of");
  if (!WriteAll(fd.get(), content)) return fail("cannot write");
  // Without this sync the rename could reach the disk before the data, and a power cut would
  // leave an empty file under the real name.
  if (::fsync(fd.get()) != 0) return fail("cannot sync");
  if (fd.Close() != 0) return fail("cannot close");
  const int renamed = replace ? (::rename(temporary.c_str(), file.c_str()) == 0 ? 0 : errno)
                              : RenameNoReplace(temporary, file);
  if (renamed != 0) {
    ::unlink(temporary.c_str());
    error = renamed == EEXIST ? file.string() + " exists already; it is not replaced"
                              : "cannot rename " + temporary.string() + " to " + file.string() +
                                    ": " + std::strerror(renamed);
    return false;
  }
  // The new file is in place and readable from here on; a directory that cannot be synced only
  // weakens durability against power loss, so it is reported but does not fail the save.
  std::filesystem::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  Fd dirFd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() < 0 || ::fsync(dirFd.get()) != 0) {
    spdlog::warn("{}", Describe("cannot sync directory", directory, errno));
  }
  ++completedWrites;
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error) {
  return WriteAtomically(file, content, error, true);
}

bool CreateFileAtomically(const std::filesystem::path& file, std::string_view content,
                          std::string& error) {
  return WriteAtomically(file, content, error, false);
}

uint64_t AtomicWritesCompleted() {
  return completedWrites;
}

// The lock file's descriptor, which holds the lock until it is closed.
struct FileLock::Holder {
  Holder(int descriptor, dev_t dev, ino_t ino) : fd(descriptor), device(dev), inode(ino) {}
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  ~Holder() { ::close(fd); }
  const int fd;
  const dev_t device;
  const ino_t inode;
};

std::filesystem::path FileLock::LockFileFor(const std::filesystem::path& file) {
  return file.string() + ".lock";
}

FileLock::Outcome FileLock::Acquire(const std::filesystem::path& file, FileLock& lock,
                                    std::string& error) {
  const std::filesystem::path path = LockFileFor(file);
  // O_NOFOLLOW: a link planted under the lock's name must not make the game create or lock a
  // file elsewhere. Non-blocking, so a FIFO there cannot hang the start.
  Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
               0644));
  if (fd.get() < 0) {
    error = Describe("cannot open the lock file", path, errno);
    return Outcome::Failed;
  }
  struct stat info;
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path.string() + " is not a regular file";
    return Outcome::Failed;
  }
  // A lock on a second descriptor would be refused by the process's own first one.
  static std::mutex mutex;
  static std::vector<std::weak_ptr<const Holder>> held;
  const std::lock_guard<std::mutex> guard(mutex);
  std::erase_if(held, [](const std::weak_ptr<const Holder>& h) { return h.expired(); });
  for (const std::weak_ptr<const Holder>& weak : held) {
    if (auto holder = weak.lock(); holder->device == info.st_dev && holder->inode == info.st_ino) {
      lock.holder_ = std::move(holder);
      return Outcome::Held;
    }
  }
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    error = Describe("cannot lock", path, err);
    return err == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
  }
  auto holder = std::make_shared<const Holder>(fd.Release(), info.st_dev, info.st_ino);
  held.push_back(holder);
  lock.holder_ = std::move(holder);
  return Outcome::Held;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error, std::string_view label) {
  const std::string base = file.string() + "." + std::string(label) + "-" + LocalTimestamp();
  for (int counter = 0; counter < 1000; ++counter) {
    const std::filesystem::path candidate =
        counter == 0 ? base : base + "-" + std::to_string(counter);
    const int err = RenameNoReplace(file, candidate);
    if (err == 0) return candidate;
    if (err != EEXIST) {
      error = "cannot rename " + file.string() + " to " + candidate.string() + ": " +
              std::strerror(err);
      return std::nullopt;
    }
  }
  error = "no free name to keep " + file.string() + " aside";
  return std::nullopt;
}

}  // namespace engine
