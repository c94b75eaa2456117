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

// The step as the plan writes it, "build 1 7", "upgrade 3".
std::string StepText(const PlanStep& step);

// A step of the plan the game did not take, and why.
struct MissedStep {
  PlanStep step;
  double atSeconds = 0;  // game seconds into the level when it was given up
  std::string why;
};

class SimPlayer;

// Plays a plan's steps in order with the player's finger. A step waits for its time and, for a
// build or an upgrade, for the money; one the game cannot take (no such spot, a spot taken or
// out of a finger's reach, a kind outside the loadout, a press that lands elsewhere) is passed
// over and kept as missed, and so is every step still waiting when the level ends.
class PlanRunner {
 public:
  explicit PlanRunner(std::vector<PlanStep> steps) : steps_(std::move(steps)) {}

  // Takes the steps due at `now` (game seconds).
  void Run(SimPlayer& player, double now);
  // The level ended at `now`: what is left is missed.
  void Finish(double now);

  const std::vector<MissedStep>& missed() const { return missed_; }

 private:
  void Miss(double now, std::string why);

  std::vector<PlanStep> steps_;
  size_t next_ = 0;
  double waitingSince_ = -1;  // when the next step began to wait for its money
  std::vector<MissedStep> missed_;
};

}  // namespace vornhold::sim
