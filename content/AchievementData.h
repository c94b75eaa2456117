#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Achievement.h"

namespace content {

// Reads data/achievements.json: the achievements page's goals in list order
// (a goal's index is its id, so the order is part of the players' saves: new
// goals go at the end). Each progress key must be one of the store's
// counters. Throws DataError naming the file and field.
std::vector<vornhold::Achievement> LoadAchievements(const std::filesystem::path& file,
                                                    const std::string& label);

}  // namespace content
