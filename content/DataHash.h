#pragma once

#include <filesystem>
#include <string>

namespace content {

// A fingerprint of the game data a battle plays by: every JSON file of the data directory and
// its subfolders (levels, enemies, towers, achievements) but the shipped settings, names and
// bytes, in name order. Sixteen hex digits; two directories that play the same give the same.
// A file that cannot be read counts by its name alone.
std::string GameDataHash(const std::filesystem::path& directory);

}  // namespace content
