/*
 * Turns the text of a build plan into a list of checked steps, one line at a time. Small helpers
 * convert the kind and spot words, and every complaint goes through one throwing function that
 * puts file and line before the message. The first bad line therefore ends the parse and no
 * partial list comes back. Whether a spot exists in a given level is not checked here.
 */
#include "app/SimPlan.h"

#include <sstream>
#include <stdexcept>

namespace vornhold::sim {

namespace {

[[noreturn]] void Fail(std::string_view file, int line, const std::string& problem) {
  throw std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + problem);
}

// Returns only for a whole-word number in range; a conversion that throws and a value that fails
// the test both fall through to the same message.
int ParseKind(const std::string& word, std::string_view file, int line) {
  if (word == "a") return 10;
  try {
    size_t used = 0;
    const int kind = std::stoi(word, &used);
    // Comparing `used` with the length rejects trailing characters: for "3x" stoi gives 3 but has
    // used only 1 of 2 characters.
    if (used == word.size() && kind >= 1 && kind <= 10) return kind;
  } catch (const std::exception&) {
  }
  Fail(file, line, "tower kind '" + word + "' should be 1 to 10 (or a)");
}

int ParseSpot(const std::string& word, std::string_view file, int line) {
  try {
    size_t used = 0;
    const int spot = std::stoi(word, &used);
    if (used == word.size() && spot >= 0) return spot;
  } catch (const std::exception&) {
  }
  Fail(file, line, "spot '" + word + "' should be a spot index from 0");
}

}  // namespace

std::vector<PlanStep> ParsePlan(std::string_view text, std::string_view fileName) {
  std::vector<PlanStep> steps;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // Cutting the comment before splitting keeps its words out of the counts below, so "90 sell 3
    // # late" still has three words.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    PlanStep step;
    step.line = line;
    try {
      size_t used = 0;
      step.atSeconds = std::stod(w[0], &used);
      // Thrown only to reach the catch below, so trailing text and a negative time get the same
      // message as a word that is no number.
      if (used != w[0].size() || step.atSeconds < 0) throw std::invalid_argument(w[0]);
    } catch (const std::exception&) {
      Fail(fileName, line, "time '" + w[0] + "' should be seconds from 0");
    }
    const std::string action = w.size() > 1 ? w[1] : "";
    if (action == "build") {
      if (w.size() != 4) Fail(fileName, line, "use: SECONDS build KIND SPOT");
      step.action = PlanStep::Action::Build;
      step.kind = ParseKind(w[2], fileName, line);
      step.spot = ParseSpot(w[3], fileName, line);
    } else if (action == "upgrade" || action == "sell") {
      if (w.size() != 3) Fail(fileName, line, "use: SECONDS " + action + " SPOT");
      step.action = action == "upgrade" ? PlanStep::Action::Upgrade : PlanStep::Action::Sell;
      step.spot = ParseSpot(w[2], fileName, line);
    } else {
      Fail(fileName, line, "unknown action '" + action + "' (use build, upgrade or sell)");
    }
    // Equal times pass and keep their file order; only a step earlier than the one before it is
    // refused.
    if (!steps.empty() && step.atSeconds < steps.back().atSeconds)
      Fail(fileName, line, "steps must be in time order");
    steps.push_back(step);
  }
  return steps;
}

}  // namespace vornhold::sim
