#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/Message.h"

namespace content {

// What the simulator says of a level file: the built-in player's battle at
// each grade, and a battle without a single tower at each grade, with what
// each left of the base's health and the money; and warnings where the level
// is not what a level should be (won without towers, a grade lost).
struct Verdict {
  struct Battle {
    int grade = 0;
    bool won = false;
    bool finished = true;  // false: given up, the level never ended
    int health = 0, money = 0, kills = 0, score = 0;
  };
  std::string file;
  std::string hash;  // of the bytes judged
  std::array<Battle, 3> withTowers{}, withoutTowers{};
  std::vector<std::string> warnings;
};

// The warnings the battles call for, in the words the editor shows; in English as the
// simulator writes them in its verdict.
std::vector<engine::Message> VerdictWarningWords(const Verdict& verdict);
std::vector<std::string> VerdictWarnings(const Verdict& verdict);
nlohmann::ordered_json VerdictJson(const Verdict& verdict);
// The verdict in `sim --level-file` output (the line holding "verdict"),
// or nothing.
std::optional<Verdict> ParseVerdict(std::string_view output);

// Runs the simulator on a level file somewhere the game's thread does not
// wait for (another process), and hands its verdict over when it is done.
class VerdictRunner {
 public:
  virtual ~VerdictRunner() = default;
  // Starts judging the file (a run under way for another file is dropped).
  virtual void Start(const std::filesystem::path& file) = 0;
  virtual bool running() const = 0;
  // The verdict once it is there, taken once; or why there is none.
  struct Outcome {
    std::optional<Verdict> verdict;
    std::string error;
  };
  virtual std::optional<Outcome> Take() = 0;
};

}  // namespace content
