#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps the player's files (progress, log, leaderboards): $XDG_DATA_HOME/vornhold,
// or $HOME/.local/share/vornhold when that variable is unset, empty or relative (relative values
// are invalid there). Created when missing; a failure to create it is logged and the path returned
// anyway, so the first write reports the problem.
std::filesystem::path DataDirectory();

// Files a player may edit (settings.json): $XDG_CONFIG_HOME/vornhold, or
// $HOME/.config/vornhold, under the same rules as DataDirectory, but never created: the game
// only reads there.
std::filesystem::path ConfigDirectory();

// Where the game keeps files it can lose: $XDG_CACHE_HOME/vornhold, or $HOME/.cache/vornhold,
// under the same rules as DataDirectory. Not created by the lookup: whoever writes a file there
// makes the folder, so a run that caches nothing leaves no empty folder behind.
std::filesystem::path CacheDirectory();

// The file of the running program (from /proc/self/exe), or `argv0` where that is unknown.
std::filesystem::path RunningExecutable(const char* argv0);

// DataDirectory()/"progress.json".
std::filesystem::path DefaultStorePath();

}  // namespace engine
