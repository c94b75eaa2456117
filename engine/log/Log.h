#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <spdlog/common.h>

namespace engine {

struct LogOptions {
  std::filesystem::path file;
  // Lines at or above this level reach stderr.
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  // Debug lines are written (to the file, and to the console when its level lets them through)
  // only when asked for: a player's log holds what matters, not every frame's chatter.
  bool debug = false;
  // The file is rotated when a line would take it past this size; `keptFiles` older files
  // (vornhold.1.log is the newest) are kept and the oldest dropped, so the log never takes more
  // than (keptFiles + 1) * maxFileBytes on disk.
  std::size_t maxFileBytes = 1024 * 1024;
  std::size_t keptFiles = 2;
  // A longer message is cut to this many bytes, with a note of how much was left out, so a
  // huge bad value never floods the terminal or the file.
  std::size_t maxMessageBytes = 2048;
};

// Makes spdlog's default logger write to stderr and to the rotated `options.file`. Game code
// then logs with spdlog::info(...) and friends. Calling it again replaces the previous setup.
// When the file cannot be opened the console keeps working and a warning says why.
void InitLogging(const LogOptions& options);

// The same with default sizes; debug lines are kept when `consoleLevel` shows them.
void InitLogging(const std::filesystem::path& logFile, spdlog::level::level_enum consoleLevel);

// DataDirectory()/"vornhold.log", the console at info.
void InitLogging();

// `text` cut to at most `maxBytes` bytes (never inside a UTF-8 sequence), followed by a note
// of how many bytes were left out; unchanged when it fits.
std::string TruncatedMessage(std::string_view text, std::size_t maxBytes);

}  // namespace engine
