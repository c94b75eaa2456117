#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {

class LevelJournal;
struct LoadedJournal;

// `vornhold --replay FILE --headless`: plays the replay out of sight and prints the outcome it
// reaches as one JSON line. Returns 0 when that is the outcome recorded in the file (or the file
// recorded none), 1 when it differs, which is then said on `err`.
int PlayReplayHeadless(LevelJournal& journal, const LoadedJournal& replay, std::ostream& out,
                       std::ostream& err);

// The outside services a journal was recorded with ("desktop" or "scripted"), so that it is
// played with the same; empty when the file does not say.
std::string RecordedServices(const std::filesystem::path& file);

}  // namespace app
