#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/locale/PluralRule.h"

namespace engine {

// The game's words in one language: a compiled gettext catalogue (.mo), read
// whole. The default one is the source language, English, which has no file:
// every lookup misses and the caller shows the words as the game wrote them.
class Catalogue {
 public:
  Catalogue() = default;

  // The catalogue in `bytes` (a .mo file's contents), for `language` ("de",
  // "pt_BR"); nothing, and `error` says why, when they are no catalogue or one
  // whose tables point outside the file.
  static std::optional<Catalogue> Parse(std::string_view bytes, std::string language,
                                        std::string* error = nullptr);
  // The same from a file of at most 8 MiB.
  static std::optional<Catalogue> Read(const std::filesystem::path& file, std::string language,
                                       std::string* error = nullptr);

  // "" for the source language.
  const std::string& language() const { return language_; }
  bool isSource() const { return language_.empty(); }

  // The translation of `id` (in `context`, "" for none); null when the catalogue has none, or
  // has it untranslated.
  const std::string* Find(std::string_view context, std::string_view id) const;
  // The form of a plural entry for `count`; null as above.
  const std::string* FindPlural(std::string_view context, std::string_view id,
                                uint64_t count) const;
  // Whether the catalogue holds the entry at all (translated or not).
  bool Has(std::string_view context, std::string_view id) const;

  const PluralRule& plural() const { return plural_; }
  size_t size() const { return entries_.size(); }

 private:
  static std::string Key(std::string_view context, std::string_view id);

  std::string language_;
  // By context, "\x04" and id: the translation, its plural forms split.
  std::unordered_map<std::string, std::vector<std::string>> entries_;
  PluralRule plural_;
};

}  // namespace engine
