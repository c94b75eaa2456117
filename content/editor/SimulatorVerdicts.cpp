/*
 * Runs the game's program as a child process on one level file and turns its finished output into
 * an Outcome. Start builds the command line; Take gives nothing until the process has ended. The
 * outcome then holds either a verdict or an error text that is not empty.
 */
#include "content/editor/SimulatorVerdicts.h"

namespace content {

namespace {

// The last line that says something: the loader's message when the file was refused.
std::string LastLine(const std::string& output) {
  // Trailing blanks and line breaks are skipped first: in "a\nbad file\n" end is 9 and begin is 2,
  // which gives "bad file". At most 300 bytes are kept.
  const size_t end = output.find_last_not_of("\n\r ");
  if (end == std::string::npos) return {};
  const size_t newline = output.rfind('\n', end);
  const size_t begin = newline == std::string::npos ? 0 : newline + 1;
  return output.substr(begin, std::min<size_t>(end + 1 - begin, 300));
}

}  // namespace

void SimulatorVerdicts::Start(const std::filesystem::path& file) {
  std::vector<std::string> arguments = {executable_.string(), "sim", "--level-file", file.string()};
  if (!dataDir_.empty()) {
    arguments.push_back("--data");
    arguments.push_back(dataDir_.string());
  }
  process_.Start(std::move(arguments));
}

std::optional<VerdictRunner::Outcome> SimulatorVerdicts::Take() {
  std::optional<vornhold::platform::BackgroundProcess::Ended> ended = process_.Take();
  if (!ended) return std::nullopt;
  Outcome outcome;
  // The output of a stopped run may be cut short, so it is not parsed.
  if (ended->started && !ended->stopped) outcome.verdict = ParseVerdict(ended->output);
  if (!outcome.verdict) {
    outcome.error = !ended->started  ? "The simulator cannot run: " + ended->output
                    : ended->stopped ? std::string("The simulator was stopped.")
                                     : LastLine(ended->output);
    if (outcome.error.empty()) outcome.error = "The simulator gave no verdict.";
  }
  return outcome;
}

}  // namespace content
