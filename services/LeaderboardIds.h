#pragma once

#include <string_view>

#include "platform/Settings.h"

namespace vornhold {

// The build's identifiers of the six boards. The settings file may replace
// them; the scene gives LeaderboardController the values in force.
struct LeaderboardIds {
  using Defaults = platform::Settings::Leaderboards;
  static constexpr std::string_view leaderboard_hard_wins = Defaults::kHardWins;
  static constexpr std::string_view leaderboard_medium_wins = Defaults::kMediumWins;
  static constexpr std::string_view leaderboard_easy_wins = Defaults::kEasyWins;
  static constexpr std::string_view leaderboard_level_unlocks = Defaults::kLevelUnlocks;
  static constexpr std::string_view leaderboard_number_of_victories = Defaults::kVictories;
  static constexpr std::string_view leaderboard_total_coins = Defaults::kTotalCoins;
};

}  // namespace vornhold
