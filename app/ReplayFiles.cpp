/*
 * Decides whether a journal file can be played by this game, and manages the files themselves.
 * LoadJournal reads a file and holds its header against the game's stamp and the engine's scenes
 * and step length; the first check that fails sets the refusal and ends the loading. ReplayShelf
 * derives its paths from the store file, turns a finished journal into a named replay and lists or
 * finds replays by that name. The name pattern made by Prefix and Keep and tested by IsReplayName
 * ties these together, so they must change as one.
 */
#include "app/ReplayFiles.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "app/BuildId.h"
#include "app/Version.h"
#include "content/DataHash.h"
#include "engine/loop/Engine.h"
#include "engine/store/FileIo.h"

namespace app {

namespace {

// A journal of a long level holds some tens of kilobytes; a file far beyond that is not one.
constexpr size_t kMaxJournalBytes = 64u << 20;
constexpr const char* kReplayExtension = ".replay";

// Level 3 gives "level03-". The closing hyphen keeps level 10 from matching the files of level
// 100.
std::string Prefix(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "level%02d-", level);
  return text;
}

bool IsReplayName(const std::string& name) {
  // The shortest name is "level03-" (8), "20260512-153012" (15) and ".replay" (7), 30 characters
  // together. A longer level number or a suffix only adds to it.
  if (name.size() < 8 + 15 + 7 || !name.starts_with("level") || !name.ends_with(kReplayExtension))
    return false;
  // Path separators fail this test, which keeps an id given to Find to a plain file name in the
  // folder. The cast is needed because isalnum is undefined for negative char values.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}

// Reads a header field only if it is there with the right type; otherwise `out` keeps its old
// value and nothing is thrown.
template <class T>
bool Field(const nlohmann::json& header, const char* name, T& out) {
  if (!header.contains(name)) return false;
  const nlohmann::json& v = header[name];
  if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) return false;
  } else {
    if (!v.is_number_integer()) return false;
  }
  out = v.get<T>();
  return true;
}

}  // namespace

GameStamp ThisGame(const std::filesystem::path& dataDirectory) {
  std::string version = kVersion;
  if (*kBuildId) version += std::string("+") + kBuildId;
  return {version, content::GameDataHash(dataDirectory)};
}

LoadedJournal LoadJournal(const std::filesystem::path& file, const GameStamp& stamp,
                          engine::Engine& engine, bool strict) {
  using engine::Tr;
  const auto Name = [](std::string text) { return engine::Message::Name(std::move(text)); };
  LoadedJournal loaded;
  const std::string name = file.filename().string();
  std::string text, error;
  switch (engine::ReadWholeFile(file, text, error, kMaxJournalBytes)) {
    case engine::ReadOutcome::Read:
      break;
    case engine::ReadOutcome::Missing:
      loaded.refusal = Tr("there is no {0}", Name(file.string()));
      return loaded;
    default:
      loaded.refusal = Name(error);
      return loaded;
  }
  engine::journal::ReadResult read = engine::journal::ReadJournal(text);
  // A torn last line is forgiven only when not strict; any other problem refuses the journal in
  // both modes.
  if (!read.problem.empty() && (strict || !read.tornTail)) {
    loaded.refusal =
        Tr("{0} is damaged ({1}); it cannot be played", Name(name), Name(read.problem));
    return loaded;
  }
  loaded.journal = std::move(read.journal);
  loaded.goodBytes = read.goodBytes;
  const nlohmann::json& header = loaded.journal.header;
  std::string game, version, data, scene;
  int format = 0;
  if (!Field(header, "game", game) || game != "vornhold" || !Field(header, "format", format) ||
      format != 1) {
    loaded.refusal = Tr("{0} is not a Vornhold replay", Name(name));
    return loaded;
  }
  // Versions must match to the letter, build id included. A header without a version leaves
  // `version` empty in the message.
  if (!Field(header, "version", version) || version != stamp.version) {
    loaded.refusal =
        Tr("{0} was recorded by Vornhold {1}; this is Vornhold {2}, which would not play it the "
           "same way",
           Name(name), Name(version), Name(stamp.version));
    return loaded;
  }
  if (!Field(header, "data", data) || data != stamp.dataHash) {
    loaded.refusal = Tr("{0} was recorded with other game data ({1}; this game's is {2})",
                        Name(name), Name(data), Name(stamp.dataHash));
    return loaded;
  }
  // The index is checked against the scene count before NameOf is asked for it, and 0 is refused.
  // The scene's name must fit as well, so a reordered scene list does not start a different level.
  if (!Field(header, "level", loaded.level) || !Field(header, "grade", loaded.grade) ||
      !Field(header, "buildIndex", loaded.buildIndex) || !Field(header, "scene", scene) ||
      !Field(header, "date", loaded.date) || loaded.buildIndex < 1 ||
      loaded.buildIndex >= engine.sceneManager().sceneCountInBuildSettings() ||
      engine.sceneManager().NameOf(loaded.buildIndex) != scene) {
    loaded.refusal = Tr("{0} names a level this game does not have", Name(name));
    return loaded;
  }
  const nlohmann::json* start = header.contains("start") ? &header["start"] : nullptr;
  // Each step down is tested first, because operator[] on a const json object must not be given a
  // key that is missing.
  const nlohmann::json* step = start && start->is_object() && start->contains("time") &&
                                       (*start)["time"].is_object() &&
                                       (*start)["time"].contains("stepSeconds")
                                   ? &(*start)["time"]["stepSeconds"]
                                   : nullptr;
  if (!step || !step->is_number()) {
    loaded.refusal =
        Tr("{0} is damaged (its start does not read); it cannot be played", Name(name));
    return loaded;
  }
  const float stepSeconds = step->get<float>();
  // The step must be exactly equal, as recorded ticks only fit steps of the same length. For the
  // message it is turned into a rate: 0.02 seconds gives 50 frames.
  if (stepSeconds != engine.time().stepSeconds) {
    const auto fps = static_cast<uint64_t>(std::lround(1 / stepSeconds));
    loaded.refusal = engine::TrN(
        "{1} was played at {0} frame a second; start the game with --fps {0} to play it",
        "{1} was played at {0} frames a second; start the game with --fps {0} to play it", fps,
        Name(name));
    return loaded;
  }
  return loaded;
}

// A store at "saves/main.json" gets "saves/main.journal" and "saves/replays". An empty path leaves
// both members empty, which is what enabled() tests.
ReplayShelf::ReplayShelf(const std::filesystem::path& storeFile) {
  if (storeFile.empty()) return;
  journal_ = storeFile;
  journal_.replace_extension(".journal");
  folder_ = storeFile.parent_path() / "replays";
}

// The journal is read whole, written under its new name and only then removed, so a failed read or
// write leaves it where it was.
std::filesystem::path ReplayShelf::Keep(int level, const std::string& date,
                                        std::string& error) const {
  std::string text;
  if (engine::ReadWholeFile(journal_, text, error, kMaxJournalBytes) != engine::ReadOutcome::Read)
    return {};
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // "2026-05-12 15:30:12" names the file 20260512-153012.
  std::string stamp;
  for (char c : date)
    if (std::isdigit(static_cast<unsigned char>(c))) stamp += c;
  // A date without exactly 14 digits becomes zeros, so the name still has the length and hyphen
  // that IsReplayName and the sorting count on.
  if (stamp.size() != 14) stamp = "00000000000000";
  stamp.insert(8, "-");
  std::filesystem::path target;
  // A second replay of the same level and second gets "-1" before the extension, the next "-2".
  for (int n = 0; n < 100; ++n) {
    const std::string suffix = n == 0 ? std::string() : "-" + std::to_string(n);
    target = folder_ / (Prefix(level) + stamp + suffix + kReplayExtension);
    if (!std::filesystem::exists(target, ec)) break;
  }
  if (!engine::WriteFileAtomically(target, text, error)) return {};
  std::filesystem::remove(journal_, ec);
  const std::vector<std::filesystem::path> kept = Replays(level);
  // The list is newest first and already holds the new replay, so with 21 files the one at index
  // 20 goes.
  for (size_t i = kKeptPerLevel; i < kept.size(); ++i) {
    std::filesystem::remove(kept[i], ec);
    spdlog::info("Replay {} went: only the last {} of a level are kept", kept[i].string(),
                 kKeptPerLevel);
  }
  return target;
}

std::vector<std::filesystem::path> ReplayShelf::Replays(int level) const {
  std::vector<std::filesystem::path> found;
  if (!enabled()) return found;
  const std::string prefix = Prefix(level);
  std::error_code ec;
  // The error_code forms do not throw: a folder not yet created simply gives an empty list.
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) && IsReplayName(name) && it->is_regular_file(ec))
      found.push_back(it->path());
  }
  // The date in the name sorts as the file name does.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.filename().string() > b.filename().string();
  });
  return found;
}

// Only the form of the name is checked, not that the file exists; LoadJournal reports a missing
// one.
std::filesystem::path ReplayShelf::Find(const std::string& id) const {
  if (!enabled() || !IsReplayName(id)) return {};
  return folder_ / id;
}

}  // namespace app
