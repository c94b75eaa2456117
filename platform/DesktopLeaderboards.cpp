/*
 * Keeps a score table in memory and mirrors it to a JSON file. The constructor loads the file
 * once, and a report the table accepts writes it whole again. An empty def_.file is the mark that
 * nothing may be saved: Load sets it when an old file has to stay where it is, so Save cannot
 * overwrite it. Reports are refused until Authenticate's answer has come through the queue.
 */
#include "platform/DesktopLeaderboards.h"

#include <spdlog/spdlog.h>

#include <ctime>

#include "engine/core/JsonText.h"
#include "engine/store/FileIo.h"
#include "platform/ServiceQueue.h"
#include "platform/Settings.h"

namespace vornhold::platform {

namespace {

// Posts the answer instead of calling back at once; a caller without a handler costs no post.
void Answer(ServiceQueue& queue, const std::function<void(bool)>& onDone, bool success) {
  if (onDone) queue.Post([onDone, success] { onDone(success); });
}

}  // namespace

DesktopLeaderboards::Def DesktopLeaderboards::GameBoards(const Settings& settings,
                                                         std::filesystem::path file) {
  const Settings::Leaderboards& ids = settings.leaderboards;
  Def def;
  def.file = std::move(file);
  def.boards = {
      {ids.hardWins, engine::Tr("Hard wins")},  {ids.mediumWins, engine::Tr("Medium wins")},
      {ids.easyWins, engine::Tr("Easy wins")},  {ids.levelUnlocks, engine::Tr("Level unlocks")},
      {ids.victories, engine::Tr("Victories")}, {ids.totalCoins, engine::Tr("Total coins")}};
  return def;
}

DesktopLeaderboards::DesktopLeaderboards(ServiceQueue& queue, Def def)
    : queue_(&queue), def_(std::move(def)) {
  Load();
}

void DesktopLeaderboards::Load() {
  std::string text, error;
  switch (engine::ReadWholeFile(def_.file, text, error, 4 << 20)) {
    case engine::ReadOutcome::Missing:
      // The path is kept, so the first save creates the file.
      return;
    case engine::ReadOutcome::NotAFile:
    case engine::ReadOutcome::TooLarge:
    case engine::ReadOutcome::Failed:
      // Left where it is: a file we cannot read we could not safely replace either.
      spdlog::warn("Leaderboards: cannot read {} ({}); the boards start empty and are not saved",
                   def_.file.string(), error);
      def_.file.clear();
      return;
    case engine::ReadOutcome::Read:
      break;
  }
  // Nesting is checked on the raw text, so text nested too deeply is never parsed; it joins
  // invalid JSON on the path below.
  const auto tooDeep = engine::CheckJsonNesting(text);
  const auto json = tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded)
                            : nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_discarded()) {
    if (auto table = LeaderboardTable::FromJson(json, error)) {
      table_ = std::move(*table);
      return;
    }
  } else {
    error = tooDeep ? *tooDeep : "not valid JSON";
  }
  std::string moveError;
  // Once the file is moved aside its path is free, so saving stays on.
  if (auto aside = engine::MoveAside(def_.file, moveError)) {
    spdlog::warn("Leaderboards: {} is unusable ({}); kept as {}, the boards start empty",
                 def_.file.string(), error, aside->string());
  } else {
    spdlog::warn(
        "Leaderboards: {} is unusable ({}) and could not be moved aside ({}); "
        "the boards start empty and are not saved",
        def_.file.string(), error, moveError);
    def_.file.clear();
  }
}

bool DesktopLeaderboards::Save() {
  if (def_.file.empty()) return false;
  std::string error;
  if (engine::WriteFileAtomically(def_.file, table_.ToJson().dump(2) + "\n", error)) return true;
  spdlog::warn("Leaderboards: cannot save {}: {}", def_.file.string(), error);
  return false;
}

std::string DesktopLeaderboards::Today() const {
  if (def_.today) return def_.today();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A date such as 2031-04-09 takes 10 characters and the terminator, so 16 are enough.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

void DesktopLeaderboards::Authenticate(std::function<void(bool)> onDone) {
  // Signed in when the answer arrives, as with an online platform.
  queue_->Post([this, onDone] {
    authenticated_ = true;
    if (onDone) onDone(true);
  });
}

void DesktopLeaderboards::ReportScore(int64_t score, const std::string& boardId,
                                      std::function<void(bool)> onDone) {
  // A refused report leaves the table untouched and still gets its answer, false.
  if (!authenticated_ || boardId.empty()) return Answer(*queue_, onDone, false);
  // Report's result decides only whether the file is written; the answer is true either way.
  if (table_.Report(boardId, score, Today())) Save();
  Answer(*queue_, onDone, true);
}

void DesktopLeaderboards::ShowLeaderboardUI() {
  LeaderboardScreen::Open(queue_->engine(), table_, def_.boards, authenticated_);
}

}  // namespace vornhold::platform
