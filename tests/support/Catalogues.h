#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/locale/Catalogue.h"

namespace testing_support {

// A compiled catalogue's bytes, as msgfmt writes them (no hash table): each
// entry an original ("context\x04id", or "id\0plural" for a plural one) and
// its translation (the plural forms joined by NULs). The header entry, with
// the original "", comes first when given.
inline std::string MoBytes(std::vector<std::pair<std::string, std::string>> entries) {
  std::sort(entries.begin(), entries.end());
  const uint32_t count = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28, translations = originals + 8 * count;
  uint32_t at = translations + 8 * count;
  std::string tables, strings;
  std::vector<uint32_t> words = {0x950412de, 0, count, originals, translations, 0, at};
  std::vector<uint32_t> original, translated;
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& [id, text] : entries) {
      const std::string& s = pass == 0 ? id : text;
      (pass == 0 ? original : translated)
          .insert((pass == 0 ? original : translated).end(), {static_cast<uint32_t>(s.size()), at});
      strings += s;
      strings += '\0';
      at += static_cast<uint32_t>(s.size() + 1);
    }
  words.insert(words.end(), original.begin(), original.end());
  words.insert(words.end(), translated.begin(), translated.end());
  std::string bytes(words.size() * 4, '\0');
  std::memcpy(bytes.data(), words.data(), bytes.size());
  return bytes + strings;
}

// A catalogue of `language` with `entries`, and a header saying how it forms plurals.
inline std::shared_ptr<const engine::Catalogue> MakeCatalogue(
    std::string language, std::vector<std::pair<std::string, std::string>> entries,
    std::string pluralForms = "nplurals=2; plural=(n != 1);") {
  entries.emplace_back(
      "", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + pluralForms + "\n");
  std::string error;
  auto parsed = engine::Catalogue::Parse(MoBytes(std::move(entries)), std::move(language), &error);
  EXPECT_TRUE(parsed) << error;
  return parsed ? std::make_shared<const engine::Catalogue>(std::move(*parsed))
                : std::make_shared<const engine::Catalogue>();
}

}  // namespace testing_support
