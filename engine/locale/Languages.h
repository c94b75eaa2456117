#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/Catalogue.h"

namespace engine {

// The languages the game can be shown in: English, its own, and each one
// whose compiled catalogue lies in the locale folder as
// LANGUAGE/LC_MESSAGES/vornhold.mo (the layout of share/locale).
class Languages {
 public:
  static constexpr std::string_view kSource = "en";
  static constexpr std::string_view kDomain = "vornhold";

  // Only English.
  Languages() = default;
  explicit Languages(std::filesystem::path localeDirectory);

  // "en" first, then the catalogues found, by code.
  const std::vector<std::string>& codes() const { return codes_; }
  bool Has(std::string_view code) const;
  const std::filesystem::path& directory() const { return directory_; }

  // The language a locale name asks for ("de_DE.UTF-8", "pt_BR", "ru", "C"): the catalogue of
  // that language and country, else of that language, else of that language in another country;
  // "en" for "C" and "POSIX"; "" when none of them is here.
  std::string Match(std::string_view locale) const;
  // The language of the environment, as gettext reads it: the first of LANGUAGE's list
  // ("fr_CA:fr:en") that is here, else the first of LC_ALL, LC_MESSAGES and LANG that is set
  // (English when it names a language not here, or none is set).
  std::string FromEnvironment(
      const std::function<const char*(const char*)>& variable = DefaultVariable) const;

  // The catalogue of `code`: the source one for "en", the file's otherwise; nothing, and `error`
  // says why, when there is no such language or its file cannot be read.
  std::shared_ptr<const Catalogue> Load(std::string_view code, std::string* error = nullptr) const;

  // What a language calls itself ("Deutsch", "Русский"); the code for one the game does not know.
  static std::string NameOf(std::string_view code);

 private:
  static const char* DefaultVariable(const char* name);

  std::filesystem::path directory_;
  std::vector<std::string> codes_{std::string(kSource)};
};

}  // namespace engine
