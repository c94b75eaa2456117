/*
 * Finds out which translations are present and picks one for the player. The constructor scans the
 * locale folder once and fills codes_, with English in front and the rest sorted; Has, Match and
 * FromEnvironment answer from that list without going back to the disk. FromEnvironment hands
 * locale names to Match one by one, and Load accepts only a code from the list, reading its file
 * anew on each call.
 */
#include "engine/locale/Languages.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
std::string_view WithoutCodeset(std::string_view locale) {
  // npos is the largest size_t, so min picks whichever sign comes first, and with neither present
  // substr keeps the whole name.
  return locale.substr(0, std::min(locale.find('.'), locale.find('@')));
}

std::string_view LanguageOf(std::string_view code) {
  return code.substr(0, code.find('_'));
}

}  // namespace

Languages::Languages(std::filesystem::path localeDirectory)
    : directory_(std::move(localeDirectory)) {
  std::error_code error;
  std::vector<std::string> found;
  for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
       it.increment(error)) {
    const std::string code = it->path().filename().string();
    // English is already in codes_, so a folder named "en" must not add it twice.
    if (code == kSource || code.empty() || code.size() > 16) continue;
    const auto file = it->path() / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
    // A separate code, because the loop stops on `error`: one folder without a catalogue must not
    // end the scan.
    std::error_code missing;
    if (std::filesystem::is_regular_file(file, missing)) found.push_back(code);
  }
  // Directory order is unspecified; sorting makes the fallback loop in Match pick the same country
  // each time.
  std::sort(found.begin(), found.end());
  codes_.insert(codes_.end(), found.begin(), found.end());
}

bool Languages::Has(std::string_view code) const {
  return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

std::string Languages::Match(std::string_view locale) const {
  locale = WithoutCodeset(locale);
  if (locale.empty()) return {};
  if (locale == "C" || locale == "POSIX") return std::string(kSource);
  if (Has(locale)) return std::string(locale);
  const std::string_view language = LanguageOf(locale);
  if (Has(language)) return std::string(language);
  // With only "pt_BR" here, "pt_PT" fails both lookups above and gets "pt_BR".
  for (const std::string& code : codes_)
    if (LanguageOf(code) == language) return code;
  return {};
}

std::string Languages::FromEnvironment(
    const std::function<const char*(const char*)>& variable) const {
  if (const char* list = variable("LANGUAGE"); list && *list) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string found = Match(rest.substr(0, colon));
      if (!found.empty()) return found;
      rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = variable(name); value && *value) {
      // The first variable that is set decides, even when it matches nothing; later ones are not
      // tried.
      const std::string found = Match(value);
      return found.empty() ? std::string(kSource) : found;
    }
  return std::string(kSource);
}

std::shared_ptr<const Catalogue> Languages::Load(std::string_view code, std::string* error) const {
  if (code == kSource) return std::make_shared<const Catalogue>();
  if (!Has(code)) {
    if (error) *error = "there is no catalogue for \"" + std::string(code) + "\"";
    return nullptr;
  }
  std::optional<Catalogue> read = Catalogue::Read(
      directory_ / std::string(code) / "LC_MESSAGES" / (std::string(kDomain) + ".mo"),
      std::string(code), error);
  if (!read) return nullptr;
  return std::make_shared<const Catalogue>(std::move(*read));
}

std::string Languages::NameOf(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"}, {"de", "Deutsch"},           {"fr", "Français"},
      {"es", "Español"}, {"pt_BR", "Português (BR)"}, {"ru", "Русский"}};
  for (const auto& [known, name] : kNames)
    if (known == code) return std::string(name);
  return std::string(code);
}

const char* Languages::DefaultVariable(const char* name) {
  return std::getenv(name);
}

}  // namespace engine
