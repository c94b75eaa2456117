/*
 * Turns a build plan's text into ordered steps and plays them against the running level. ParsePlan
 * throws at the first bad line, so the steps it returns are well formed and in time order. Run is
 * meant to be called repeatedly while the level plays: each call works from the front of the list
 * and stops at a step that is too early or too dear. Finish then records what is left. One index
 * marks the next step, and taking or missing a step moves it on.
 */
#include "app/SimPlan.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "app/SimPlayer.h"
#include "battle/GameManagerBehavior.h"
#include "towers/Control.h"
#include "towers/TowerData.h"

namespace vornhold::sim {

namespace {

[[noreturn]] void Fail(std::string_view file, int line, const std::string& problem) {
  throw std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + problem);
}

// The used count must cover the whole word: "3x" parses as 3 with one of its two characters used
// and is refused. Words without a number, and numbers too big for an int, make stoi throw; the
// empty handler lets them reach the same message.
int ParseKind(const std::string& word, std::string_view file, int line) {
  if (word == "a") return 10;
  try {
    size_t used = 0;
    const int kind = std::stoi(word, &used);
    if (used == word.size() && kind >= 1 && kind <= 10) return kind;
  } catch (const std::exception&) {
  }
  Fail(file, line, "tower kind '" + word + "' should be 1 to 10 (or a)");
}

// Only the lower bound is checked, since the level's number of spots is not known while parsing.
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
    // Counted before blank lines are skipped, so messages give the line as it stands in the file.
    ++line;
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
    // Run looks only at the front step, so an earlier time placed behind a later one would be held
    // back. Equal times pass: 20 after 20 is kept, 10 after 20 is refused.
    if (!steps.empty() && step.atSeconds < steps.back().atSeconds)
      Fail(fileName, line, "steps must be in time order");
    steps.push_back(step);
  }
  return steps;
}

std::string StepText(const PlanStep& step) {
  const std::string spot = std::to_string(step.spot);
  switch (step.action) {
    case PlanStep::Action::Build:
      return "build " + (step.kind == 10 ? std::string("a") : std::to_string(step.kind)) + " " +
             spot;
    case PlanStep::Action::Upgrade:
      return "upgrade " + spot;
    case PlanStep::Action::Sell:
      return "sell " + spot;
  }
  return {};
}

namespace {

// Cuts trailing zeros: 20.50 becomes "20.5 s" and 90.00 becomes "90 s". The decimal point stops
// the loop, so the zero of 90 stays.
std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out + " s";
}

// The coins the step waits for, or -1 when it waits for none.
int32_t PriceOf(const PlanStep& step, const Control& control) {
  if (step.action == PlanStep::Action::Build) {
    if (step.kind < 1 || step.kind > static_cast<int>(control.prefab_Tower.size())) return -1;
    return control.FirstLevelCost(control.prefab_Tower[static_cast<size_t>(step.kind - 1)]);
  }
  if (step.action == PlanStep::Action::Upgrade) {
    TowerData* data = control.TowerDataOn(step.spot);
    const TowerLevel* next = data ? data->getNextLevel() : nullptr;
    return next ? next->cost : -1;
  }
  return -1;
}

}  // namespace

// Copies the step before the index moves, and clears the wait so that the following step does not
// inherit it.
void PlanRunner::Miss(double now, std::string why) {
  missed_.push_back({steps_[next_], now, std::move(why)});
  ++next_;
  waitingSince_ = -1;
}

void PlanRunner::Run(SimPlayer& player, double now) {
  Control* control = Control::instance.get();
  GameManagerBehavior* gm = control ? control->gameManager.get() : nullptr;
  while (gm && next_ < steps_.size() && steps_[next_].atSeconds <= now) {
    const PlanStep& step = steps_[next_];
    std::string why;
    // Impossible steps are sorted out before the price is looked at; otherwise a build on a taken
    // spot could wait for coins and hold up the whole plan.
    if (step.action == PlanStep::Action::Build) {
      why = player.WhyNoBuild(step.kind, step.spot);
    } else if (step.action == PlanStep::Action::Upgrade) {
      TowerData* data = control->TowerDataOn(step.spot);
      if (!data) {
        why = "no tower stands on spot " + std::to_string(step.spot);
      } else if (!data->getNextLevel()) {
        why = "the tower on spot " + std::to_string(step.spot) + " is at its last level";
      }
    }
    if (!why.empty()) {
      Miss(now, std::move(why));
      continue;
    }
    // Returning keeps the order: at a price of 100 with 80 coins, even a due sell further down
    // waits for a later call. The start of the wait is set once, so Finish can report its full
    // length.
    if (const int32_t price = PriceOf(step, *control); price >= 0 && gm->MONEY() < price) {
      if (waitingSince_ < 0) waitingSince_ = now;
      return;
    }
    bool taken = false;
    switch (step.action) {
      case PlanStep::Action::Build:
        taken = player.Build(step.kind, step.spot, &why);
        break;
      case PlanStep::Action::Upgrade:
        taken = player.Upgrade(step.spot, &why);
        break;
      case PlanStep::Action::Sell:
        taken = player.Sell(step.spot, &why);
        break;
    }
    if (taken) {
      ++next_;
      waitingSince_ = -1;
    } else {
      Miss(now, std::move(why));
    }
  }
}

void PlanRunner::Finish(double now) {
  Control* control = Control::instance.get();
  GameManagerBehavior* gm = control ? control->gameManager.get() : nullptr;
  while (next_ < steps_.size()) {
    const PlanStep& step = steps_[next_];
    const int32_t price = control ? PriceOf(step, *control) : -1;
    // Miss clears the wait, so only the front step can report missing coins. If it waited from
    // 20.5 s with 80 of 120 coins, it says so, and the due steps behind it say that a step before
    // them waited.
    if (step.atSeconds > now) {
      Miss(now, "the level ended at " + Seconds(now) + ", before the step's time");
    } else if (waitingSince_ >= 0 && price >= 0 && gm) {
      Miss(now, "it waited from " + Seconds(waitingSince_) + " for " + std::to_string(price) +
                    " coins; the level ended at " + Seconds(now) + " with " +
                    std::to_string(gm->MONEY()));
    } else {
      Miss(now, "the level ended at " + Seconds(now) + " while a step before it waited");
    }
  }
}

}  // namespace vornhold::sim
