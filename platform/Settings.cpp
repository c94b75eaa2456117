/*
 * Builds the settings in layers: the defaults, then the shipped file, then the player's file or
 * one named by the caller. Each file is read whole, checked as raw text, parsed and applied over a
 * copy of the layer before, and the merged result is checked before it is passed on. A field that
 * a file leaves out keeps its earlier value. A bad value throws SettingsError naming the file and
 * field, while an unknown key is only logged and skipped. Certificates are read last, once their
 * path is known.
 */
#include "platform/Settings.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/input/KeyNames.h"
#include "engine/store/DataDir.h"
#include "engine/store/FileIo.h"
#include "platform/HttpsUrl.h"

namespace vornhold::platform {

namespace {

using Json = nlohmann::json;

// Messages take the form "settings.json: ads.gameId: expected a string, got null". It has to
// throw, because callers go on to use the value they have just tested, as CheckTimeServer does
// with url.
[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
  throw SettingsError(std::string(file) + ": " + std::string(field) + ": " + std::string(what));
}

// Numbers and booleans are shown by value and the rest only by kind, so the text of a misplaced
// string stays out of the message.
std::string KindOf(const Json& value) {
  if (value.is_string()) return "a string";
  if (value.is_number()) return "a number (" + engine::BoundedText(value.dump()) + ")";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_null()) return "null";
  if (value.is_array()) return "a list";
  return "an object";
}

// One level of the file: every key it may hold, and what to do with each.
class Section {
 public:
  // The prefix ends in a dot, or is empty at the top level, so "ads." and "gameId" join into the
  // path "ads.gameId".
  Section(std::string_view file, std::string prefix) : file_(file), prefix_(std::move(prefix)) {}

  // The handler keeps this and a reference to target, so a Section must not be copied or moved
  // once it has fields, and target must outlive Read. An empty string is accepted and replaces the
  // earlier value; fields that need content are checked later.
  void String(std::string key, std::string& target) {
    fields_[std::move(key)] = [this, &target](const std::string& path, const Json& v) {
      if (!v.is_string()) Fail(file_, path, "expected a string, got " + KindOf(v));
      target = v.get<std::string>();
    };
  }
  void Object(std::string key, std::function<void(const Json&, const std::string&)> read) {
    fields_[std::move(key)] = [this, read](const std::string& path, const Json& v) {
      if (!v.is_object()) Fail(file_, path, "expected an object, got " + KindOf(v));
      read(v, path + ".");
    };
  }

  // Walks the keys of the file, not those of the table, so the handler of an absent field is not
  // called and its target stays as it was.
  void Read(const Json& object) const {
    for (const auto& [key, value] : object.items()) {
      const std::string path = prefix_ + key;
      auto it = fields_.find(key);
      if (it == fields_.end()) {
        spdlog::warn("{}: unknown setting '{}' ignored", file_, engine::BoundedText(path));
        continue;
      }
      // A handler throws on a wrong type, when other targets may already have changed.
      // ParseSettings fills its own copy, so its caller never sees half-read settings.
      it->second(path, value);
    }
  }

 private:
  std::string file_;
  std::string prefix_;
  std::map<std::string, std::function<void(const std::string&, const Json&)>> fields_;
};

void CheckTimeServer(std::string& address, std::string_view file) {
  // The daily reward trusts this clock, so it is only ever asked over https.
  if (!address.starts_with("https://") || address.size() <= 8)
    Fail(file, "timeServer",
         "expected an https:// address, got \"" + engine::BoundedText(address) + "\"");
  while (address.ends_with('/')) address.pop_back();
  std::string why;
  const std::optional<HttpsUrl> url = ParseHttpsUrl(address, &why);
  if (!url)
    Fail(file, "timeServer",
         "expected https://HOST or https://HOST:PORT, got \"" + engine::BoundedText(address) +
             "\" (" + why + ")");
  if (!url->path.empty())
    Fail(file, "timeServer",
         "expected only a scheme and host (the game adds " +
             std::string(Settings::kTimeEndpointPath) + "), got \"" + engine::BoundedText(address) +
             "\"");
  address = url->Origin();
}

// A language's code names a folder of catalogues, so it is only ever letters and one "_".
void CheckLanguage(const std::string& code, std::string_view file) {
  // The test for an empty code comes first because front() and back() need a character. "pt_BR"
  // passes; "_de", "de-AT" and a code of 17 letters do not.
  bool good = !code.empty() && code.size() <= 16 && code.front() != '_' && code.back() != '_';
  for (const char c : code)
    good = good && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_');
  // An empty code makes good false as well, yet it is allowed, so it needs its own way out here.
  if (code.empty() || good) return;
  Fail(file, "language",
       "expected a language's code such as \"de\" or \"pt_BR\", got \"" +
           engine::BoundedText(code) + "\"");
}

// "keys": {"pause": "p", "nextWave": ["space", "n"], "help": []}. A named action
// takes exactly the keys given; the others keep theirs.
void ReadKeys(const Json& object, std::string_view file, KeyBindings& bindings) {
  for (const auto& [name, value] : object.items()) {
    const std::string path = "keys." + name;
    const std::optional<Action> action = ActionNamed(name);
    if (!action) {
      spdlog::warn("{}: unknown setting '{}' ignored", file, engine::BoundedText(path));
      continue;
    }
    // A single name and a list are handled alike from here on: "p" becomes a list of one. An empty
    // list stays empty, which leaves the action with no keys.
    std::vector<Json> given;
    if (value.is_string()) {
      given.push_back(value);
    } else if (value.is_array()) {
      given.assign(value.begin(), value.end());
    } else {
      Fail(file, path, "expected a key name or a list of them, got " + KindOf(value));
    }
    std::vector<std::string> keys;
    for (const Json& key : given) {
      if (!key.is_string()) Fail(file, path, "expected key names, got " + KindOf(key));
      const std::string k = key.get<std::string>();
      if (std::find(std::begin(kWindowKeys), std::end(kWindowKeys), k) != std::end(kWindowKeys))
        Fail(file, path, "\"" + k + "\" belongs to the window (F11 full screen, F12 screenshot)");
      if (!engine::IsKeyName(k))
        Fail(file, path,
             "\"" + engine::BoundedText(k) + "\" is not a key name; expected " +
                 engine::kKeyNamesHint);
      // A repeated name is kept once, at its first place: ["n", "space", "n"] gives n, space.
      if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    }
    // Replaces the whole list from the earlier layer; the new keys are not added to the old ones.
    bindings.keys[*action] = std::move(keys);
  }
}

}  // namespace

// Opens no files: timeServerCaFile is stored as written, and ReadSettingsFile resolves it and
// reads the certificates.
Settings ParseSettings(std::string_view json, std::string_view fileName, Settings base) {
  if (const auto tooDeep = engine::CheckJsonNesting(json)) Fail(fileName, "(file)", *tooDeep);
  // This has to look at the text, because the parser keeps one value for a repeated key and the
  // parsed tree no longer shows the duplicate.
  if (const auto twice = engine::FindDuplicateKey(json))
    throw SettingsError(std::string(fileName) + ": " + *twice +
                        " is given twice (a field may stand once in an object)");
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::exception& e) {
    // Syntax faults and numbers out of range alike; the parser quotes the token it stopped at.
    Fail(fileName, "(file)", "not valid JSON: " + engine::BoundedText(e.what(), 160));
  }
  if (!root.is_object()) Fail(fileName, "(file)", "expected an object, got " + KindOf(root));

  // Declared before the sections, because their handlers hold references to its fields and write
  // straight into them.
  Settings s = std::move(base);
  Section ads(fileName, "ads.");
  ads.String("gameId", s.ads.gameId);
  ads.String("interstitialUnit", s.ads.interstitialUnit);
  ads.String("bannerUnit", s.ads.bannerUnit);

  Section boards(fileName, "leaderboards.");
  boards.String("hardWins", s.leaderboards.hardWins);
  boards.String("mediumWins", s.leaderboards.mediumWins);
  boards.String("easyWins", s.leaderboards.easyWins);
  boards.String("levelUnlocks", s.leaderboards.levelUnlocks);
  boards.String("victories", s.leaderboards.victories);
  boards.String("totalCoins", s.leaderboards.totalCoins);

  Section top(fileName, "");
  top.Object("ads", [&](const Json& v, const std::string&) { ads.Read(v); });
  top.Object("leaderboards", [&](const Json& v, const std::string&) { boards.Read(v); });
  top.String("timeServer", s.timeServer);
  top.String("timeServerCaFile", s.timeServerCaFile);
  top.String("shareLink", s.shareLink);
  top.Object("keys", [&](const Json& v, const std::string&) { ReadKeys(v, fileName, s.keys); });
  top.String("language", s.language);
  // The calls above only register handlers; the fields are written here. The checks that follow
  // see the merged values, so a fault inherited from base is reported under this file's name.
  top.Read(root);
  CheckLanguage(s.language, fileName);
  // Checked on what the files make together: a player's key may clash with a
  // shipped one.
  if (const auto clash = s.keys.Conflict())
    Fail(fileName, "keys", *clash + "; a key can do one thing only, so give one of them another");

  // These ids are checked after each file, so a shipped file and the defaults must together supply
  // them all. A blank one fails there, before the player's file could fill it in.
  const std::pair<const char*, const std::string*> boardIds[] = {
      {"hardWins", &s.leaderboards.hardWins},   {"mediumWins", &s.leaderboards.mediumWins},
      {"easyWins", &s.leaderboards.easyWins},   {"levelUnlocks", &s.leaderboards.levelUnlocks},
      {"victories", &s.leaderboards.victories}, {"totalCoins", &s.leaderboards.totalCoins}};
  for (const auto& [name, id] : boardIds)
    if (id->empty())
      Fail(fileName, std::string("leaderboards.") + name, "expected a board identifier, got \"\"");
  CheckTimeServer(s.timeServer, fileName);
  return s;
}

namespace {

// The certificates of `s.timeServerCaFile`, named by the settings file `path`. A path from a file
// the player edits is checked before anything opens it for real: a FIFO there would block
// whoever read it, a device would never end.
std::string ReadCertificates(const std::filesystem::path& path, const Settings& s) {
  // No file name means no certificates. This also clears those of the earlier layer when a file
  // sets the name to "".
  if (s.timeServerCaFile.empty()) return {};
  std::string text, error;
  const std::string at = path.string() + ": timeServerCaFile: ";
  // Far above a file of certificates (a few kilobytes a certificate).
  constexpr size_t kMaxBytes = 1 << 20;
  switch (engine::ReadWholeFile(s.timeServerCaFile, text, error, kMaxBytes)) {
    case engine::ReadOutcome::Read:
      return text;
    case engine::ReadOutcome::Missing:
      throw SettingsError(at + s.timeServerCaFile + ": no such file");
    case engine::ReadOutcome::NotAFile:
      throw SettingsError(at + s.timeServerCaFile + " is not a regular file");
    case engine::ReadOutcome::TooLarge:
      throw SettingsError(at + s.timeServerCaFile +
                          " is larger than 1 MB, the most a certificate file may be");
    case engine::ReadOutcome::Failed:
      throw SettingsError(at + s.timeServerCaFile + " cannot be read: " + error);
  }
  // Each outcome listed above returns or throws, so only a value outside them would get here.
  return {};
}

// Reads one settings file over `base`; nothing when a file that may be missing is missing.
std::optional<Settings> ReadSettingsFile(const std::filesystem::path& path, bool mustExist,
                                         const Settings& base) {
  std::string text, error;
  // Far above a real settings file, which is a few hundred bytes.
  constexpr size_t kMaxBytes = 1 << 20;
  switch (engine::ReadWholeFile(path, text, error, kMaxBytes)) {
    // Only a file the caller named has to exist. The empty result tells LoadSettings to keep the
    // layer it already has.
    case engine::ReadOutcome::Missing:
      if (mustExist) throw SettingsError(path.string() + ": no such file");
      spdlog::debug("No {}", path.string());
      return std::nullopt;
    case engine::ReadOutcome::NotAFile:
      throw SettingsError(path.string() + ": is not a regular file");
    case engine::ReadOutcome::TooLarge:
      throw SettingsError(path.string() + ": is larger than 1 MB, the most a settings file may be");
    case engine::ReadOutcome::Failed:
      throw SettingsError(path.string() + ": cannot be read: " + error);
    case engine::ReadOutcome::Read:
      break;
  }
  Settings s = ParseSettings(text, path.string(), base);
  // Each layer overwrites source, so it ends up naming the last file read.
  s.source = path;
  // A certificate file named next to the settings is found from anywhere.
  if (!s.timeServerCaFile.empty() && std::filesystem::path(s.timeServerCaFile).is_relative())
    s.timeServerCaFile = (path.parent_path() / s.timeServerCaFile).string();
  // An unchanged path keeps the certificates copied from base and avoids a second read. A changed
  // one, even to empty, goes through ReadCertificates.
  if (s.timeServerCaFile != base.timeServerCaFile) s.timeServerCa = ReadCertificates(path, s);
  spdlog::info("Settings read from {}", path.string());
  return s;
}

}  // namespace

// A path given in file must exist; without one, kFileName in the config directory is tried and may
// be missing. If the shipped file sets ads.gameId and the player's file only language, the result
// holds both.
Settings LoadSettings(const std::filesystem::path& file, const std::filesystem::path& shipped) {
  Settings settings;
  if (!shipped.empty())
    if (auto read = ReadSettingsFile(shipped, false, settings)) settings = std::move(*read);
  const bool explicitFile = !file.empty();
  const std::filesystem::path path =
      explicitFile ? file : engine::ConfigDirectory() / std::string(Settings::kFileName);
  if (auto read = ReadSettingsFile(path, explicitFile, settings)) settings = std::move(*read);
  return settings;
}

// An empty id stays empty, so a dump still shows that it is not set. "abc" gives "***", and
// "abcdefghij" gives "...ghij". From nine characters on, at least five stay hidden and the length
// no longer shows.
std::string Redacted(std::string_view secret) {
  if (secret.empty()) return "";
  // Short ids would be given away by their last four characters.
  if (secret.size() <= 8) return std::string(secret.size(), '*');
  return "..." + std::string(secret.substr(secret.size() - 4));
}

}  // namespace vornhold::platform
