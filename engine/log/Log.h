#pragma once

#include <filesystem>

#include <spdlog/common.h>

namespace engine {

// Makes spdlog's default logger write to stderr at `consoleLevel` and append to `logFile` at
// debug level, so a player's log file holds more than the console showed. Game code then logs
// with spdlog::info(...) and friends. Calling it again replaces the previous setup. When the file
// cannot be opened the console keeps working and a warning says why.
void InitLogging(const std::filesystem::path& logFile, spdlog::level::level_enum consoleLevel);

// The same, with DataDirectory()/"vornhold.log" and the console at info.
void InitLogging();

}  // namespace engine
