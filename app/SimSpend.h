#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace vornhold::sim {

// Coins the built-in player put into each kind in one battle, builds and
// upgrades, by kind number.
using Spending = std::map<int, int>;

// The kinds as the loadout writes them ("a" is kind 10), with their coins.
nlohmann::ordered_json SpentJson(const Spending& spent);

// The kind most coins went to, as a loadout character; '-' when none.
char MostSpentOn(const Spending& spent);

// The two lines under a table that sum up its battles: in how many each kind
// had the most coins, and each kind's share of all the coins spent.
void PrintSpendSummary(const std::vector<Spending>& battles);

}  // namespace vornhold::sim
