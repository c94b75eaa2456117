/*
 * Switching language has two steps: a catalogue is loaded and given to the engine, then the code
 * is written to the player's settings. Choose runs them in that order, so a code whose catalogue
 * fails to load never reaches the file, and a failed write does not undo the switch. The file is
 * read whole, changed in one key and written back.
 */
#include "platform/LanguageChoice.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/loop/Engine.h"
#include "engine/store/FileIo.h"

namespace vornhold::platform {

LanguageChoice::LanguageChoice(engine::Engine& engine, engine::Languages languages,
                               std::filesystem::path playerSettings)
    : engine_(&engine),
      languages_(std::move(languages)),
      playerSettings_(std::move(playerSettings)) {}

bool LanguageChoice::Apply(const std::string& code) {
  std::string error;
  std::shared_ptr<const engine::Catalogue> catalogue = languages_.Load(code, &error);
  // Nothing has changed yet at this point, so a failed load leaves both current_ and the engine's
  // catalogue as they were.
  if (!catalogue) {
    spdlog::warn("The game stays in {}: {}", current_, error);
    return false;
  }
  current_ = code;
  engine_->SetCatalogue(std::move(catalogue));
  spdlog::info("Shown in {}", engine::Languages::NameOf(code));
  return true;
}

bool LanguageChoice::Choose(const std::string& code) {
  if (!Apply(code)) return false;
  std::string error;
  // An empty path means there is nowhere to keep the choice, which counts as success. The result
  // tells whether the language is shown, not whether it was saved.
  if (playerSettings_.empty()) return true;
  if (!KeepLanguageSetting(playerSettings_, code, error))
    spdlog::warn("The language {} is kept for this run only: {}", code, error);
  return true;
}

bool KeepLanguageSetting(const std::filesystem::path& file, const std::string& code,
                         std::string& error) {
  using Json = nlohmann::ordered_json;
  std::string text, why;
  // The same bound as the settings reader's.
  constexpr size_t kMaxBytes = 1 << 20;
  // A missing file leaves this empty object in place, so the new file holds just the language. The
  // ordered type keeps the player's keys in the order they had.
  Json settings = Json::object();
  switch (engine::ReadWholeFile(file, text, why, kMaxBytes)) {
    case engine::ReadOutcome::Missing:
      break;
    case engine::ReadOutcome::Read:
      // Checked on the raw text before parsing: a repeated key would come out of the parser with
      // one value, and writing back would lose the other.
      if (engine::CheckJsonNesting(text) || engine::FindDuplicateKey(text)) {
        error = file.string() + " is no longer a settings file the game reads; it is left as it is";
        return false;
      }
      try {
        settings = Json::parse(text);
      } catch (const Json::exception&) {
        error = file.string() + " is no longer valid JSON; it is left as it is";
        return false;
      }
      // An array or a number is valid JSON too, but setting a named member on it would throw.
      if (!settings.is_object()) {
        error = file.string() + " does not hold an object; it is left as it is";
        return false;
      }
      break;
    case engine::ReadOutcome::NotAFile:
      error = file.string() + " is not a regular file";
      return false;
    case engine::ReadOutcome::TooLarge:
      error = file.string() + " is larger than a settings file may be";
      return false;
    case engine::ReadOutcome::Failed:
      error = file.string() + ": " + why;
      return false;
  }
  settings["language"] = code;
  // An error from making the folder is not reported by itself; the write below decides the result.
  std::error_code made;
  std::filesystem::create_directories(file.parent_path(), made);
  return engine::WriteFileAtomically(file, settings.dump(2) + "\n", error);
}

}  // namespace vornhold::platform
