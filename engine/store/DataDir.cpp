/*
 * Works out where the game's files live from environment variables, falling back to the home
 * directory and then to the current one. The three directory lookups share one helper and differ
 * in variable, fallback and whether the folder is created. Inside, an empty path means "unknown"
 * and sends the caller on to its next choice. Nothing is cached, so a changed environment changes
 * the next answer.
 */
#include "engine/store/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::filesystem::path AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  // A relative value counts as unset: XDG_CACHE_HOME=tmp with HOME=/home/player gives
  // /home/player/.cache/vornhold.
  return path.is_absolute() ? path : std::filesystem::path();
}

// $HOME can be missing under service managers and some sandboxes; the password database still
// knows the home directory there.
std::filesystem::path HomeDirectory() {
  if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system states no limit, hence the fixed size.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, leaving `found` null, so both are
  // checked.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/') {
    // pw_dir points into `buffer`; the returned path copies the text before the buffer goes.
    return found->pw_dir;
  }
  return {};
}

// $XDG_xxx_HOME/vornhold, or $HOME/<fallback>/vornhold; created when missing if `create`.
std::filesystem::path GameDirectory(const char* variable, const std::filesystem::path& fallback,
                                    const char* what, bool create) {
  std::filesystem::path base = AbsoluteFromEnv(variable);
  if (base.empty()) {
    const std::filesystem::path home = HomeDirectory();
    if (home.empty()) {
      spdlog::warn("no home directory known; keeping game {} in the current directory", what);
      base = std::filesystem::current_path();
    } else {
      base = home / fallback;
    }
  }
  std::filesystem::path directory = base / "vornhold";
  if (!create) return directory;
  std::error_code error;
  // Makes missing parents too; a directory that already exists sets no error.
  std::filesystem::create_directories(directory, error);
  if (error) {
    spdlog::warn("cannot create {} directory {}: {}", what, directory.string(), error.message());
  }
  return directory;
}

}  // namespace

std::filesystem::path DataDirectory() {
  return GameDirectory("XDG_DATA_HOME", std::filesystem::path(".local") / "share", "data", true);
}

std::filesystem::path ConfigDirectory() {
  return GameDirectory("XDG_CONFIG_HOME", ".config", "settings", false);
}

std::filesystem::path CacheDirectory() {
  return GameDirectory("XDG_CACHE_HOME", ".cache", "cache", false);
}

std::filesystem::path RunningExecutable(const char* argv0) {
  // argv[0] is only a name when the binary was found through $PATH; the kernel knows the file.
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && self.is_absolute()) return self;
  return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

std::filesystem::path DefaultStorePath() {
  // Asking for this path already creates the data directory, through DataDirectory.
  return DataDirectory() / "progress.json";
}

}  // namespace engine
