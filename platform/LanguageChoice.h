#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/locale/Languages.h"

namespace engine {
class Engine;
}

namespace vornhold::platform {

// The language the game is shown in, and the player's choice of it: the
// settings page lists the languages there are catalogues for; a choice is
// shown at once (every label is written again) and kept as "language" in the
// player's settings file, so later starts open in it whatever the locale says.
class LanguageChoice {
 public:
  LanguageChoice(engine::Engine& engine, engine::Languages languages,
                 std::filesystem::path playerSettings);

  // Shows the game in `code` without keeping it (start-up: the setting or the locale). False,
  // and the language stays as it was, when there is no catalogue for it or it cannot be read.
  bool Apply(const std::string& code);
  // Shows the game in `code` and keeps it in the player's settings. A settings file that cannot
  // be written (or no longer parses) keeps the choice for this run only, and the log says why.
  bool Choose(const std::string& code);

  const std::vector<std::string>& codes() const { return languages_.codes(); }
  const std::string& current() const { return current_; }
  const engine::Languages& languages() const { return languages_; }

 private:
  engine::Engine* engine_;
  engine::Languages languages_;
  std::filesystem::path playerSettings_;
  std::string current_{engine::Languages::kSource};
};

// Writes "language": `code` into the settings file at `file` (made when missing), keeping
// every other setting as it stands; false, with `error`, when the file is not one the game
// reads or cannot be written.
bool KeepLanguageSetting(const std::filesystem::path& file, const std::string& code,
                         std::string& error);

}  // namespace vornhold::platform
