#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornhold::sim {

// One step of a build plan. Steps run in order: a step waits until its time
// has come and, for builds and upgrades, until the level money pays for it.
struct PlanStep {
  enum class Action { Build, Upgrade, Sell };
  double atSeconds = 0;  // game seconds since the level started
  Action action = Action::Build;
  int kind = 0;  // Build: tower kind 1..10 (10 may be written "a")
  int spot = 0;  // the build spot's index in the level file, from 0
  int line = 0;  // where it stands in the plan file, for messages
};

// Parses a plan file:
//
//   # comment; blank lines are skipped
//   0     build   1 3     # at 0 s build tower kind 1 on spot 3
//   20.5  upgrade 3       # upgrade the tower on spot 3
//   90    sell    3
//
// Throws std::runtime_error naming the line of the first problem.
std::vector<PlanStep> ParsePlan(std::string_view text, std::string_view fileName);

}  // namespace vornhold::sim
