#include "engine/store/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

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
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // Some file systems cannot refuse atomically; only this process writes next to its store,
  // so checking first is good enough there.
  struct stat info;
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

ReadOutcome ReadWholeFile(const std::filesystem::path& file, std::string& content,
                          std::string& error) {
  content.clear();
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    error = Describe("cannot open", file, errno);
    return ReadOutcome::Failed;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return ReadOutcome::Read;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", file, errno);
      return ReadOutcome::Failed;
    }
    content.append(buffer, static_cast<size_t>(got));
  }
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  return std::filesystem::path(file.string() + ".tmp");
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         std::string& error) {
  const std::filesystem::path temporary = TemporaryPathFor(file);
  Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = Describe("cannot create", temporary, errno);
    return false;
  }
  const auto fail = [&](std::string_view what) {
    error = Describe(what, temporary, errno);
    ::unlink(temporary.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), content)) return fail("cannot write");
  // Without this sync the rename could reach the disk before the data, and a power cut would
  // leave an empty file under the real name.
  if (::fsync(fd.get()) != 0) return fail("cannot sync");
  if (fd.Close() != 0) return fail("cannot close");
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    error =
        "cannot rename " + temporary.string() + " to " + file.string() + ": " + std::strerror(err);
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
  return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error) {
  const std::string base = file.string() + ".corrupt-" + LocalTimestamp();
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
