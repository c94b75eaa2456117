/*
 * Plays a loaded replay through LevelJournal and reports how it ended, and reads from a file which
 * services its journal was recorded with. The outcome goes to one stream as a line of JSON, a
 * mismatch to the other, and the return value tells the two cases apart.
 */
#include "app/ReplayCommand.h"

#include <ostream>

#include "app/LevelJournal.h"
#include "app/ReplayFiles.h"
#include "engine/journal/JournalFormat.h"
#include "engine/store/FileIo.h"

namespace app {

int PlayReplayHeadless(LevelJournal& journal, const LoadedJournal& replay, std::ostream& out,
                       std::ostream& err) {
  const std::optional<LevelOutcome> reached = journal.PlayThrough(replay);
  // In the order a reader takes it in: which level, how it ended, then the figures.
  const nlohmann::ordered_json line =
      reached ? reached->ToJson()
              : nlohmann::ordered_json{{"level", replay.level},
                                       {"grade", replay.grade},
                                       {"result", "unfinished"},
                                       {"ticks", replay.journal.lastTick + 1}};
  out << line.dump() << std::endl;
  if (!replay.journal.outcome) return 0;
  // The line is parsed back from its own text because Differences takes plain json, not the
  // ordered kind. An unfinished run has no health, kills, score, money or frames, so each of these
  // that was recorded shows up as a difference.
  const std::string differences =
      LevelOutcome::Differences(*replay.journal.outcome, nlohmann::json::parse(line.dump()));
  if (differences.empty()) return 0;
  err << "The replay did not end as it was recorded: " << differences << "\n";
  return 1;
}

std::string RecordedServices(const std::filesystem::path& file) {
  std::string text, error;
  if (engine::ReadWholeFile(file, text, error, 64u << 20) != engine::ReadOutcome::Read) return {};
  const size_t end = text.find('\n');
  // Only the first line, newline included, is handed to the reader, so damage further down does
  // not matter here. Without a newline it gets an empty text.
  const engine::journal::ReadResult read =
      engine::journal::ReadJournal(text.substr(0, end == std::string::npos ? 0 : end + 1));
  const nlohmann::json& header = read.journal.header;
  if (!header.is_object() || !header.contains("services") || !header["services"].is_string())
    return {};
  const std::string services = header["services"];
  // Any other name counts as not said, so callers meet just these two values or an empty string.
  return services == "desktop" || services == "scripted" ? services : std::string();
}

}  // namespace app
