/*
 * Reads a compiled gettext catalogue into a hash map and answers lookups from it. Read loads the
 * file under a size limit and passes its bytes to Parse, which checks the header and tables,
 * copies the strings out and takes the plural rule from the header entry. Find, FindPlural and Has
 * all build their search key with Key, which has to give the same bytes as the file's own
 * originals. Since Parse copies every string it keeps, the catalogue does not depend on the buffer
 * it was read from.
 */
#include "engine/locale/Catalogue.h"

#include <cstdint>
#include <cstring>

#include "engine/store/FileIo.h"

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
// kMagic with its four bytes reversed: it is what a file written in the other byte order shows
// when read in this machine's order.
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr size_t kMaxFileBytes = 8u << 20;

// Reverses the four bytes: 0x950412de becomes 0xde120495. Applying it twice gives the value back.
uint32_t Swap(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// A header field's value ("Plural-Forms: nplurals=2; plural=n != 1;").
std::string_view HeaderField(std::string_view header, std::string_view name) {
  size_t at = 0;
  while (at < header.size()) {
    size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    const std::string_view line = header.substr(at, end - at);
    // The longer-than test makes line[name.size()] a valid index, and the colon test keeps a field
    // whose name merely begins with `name` from matching.
    if (line.size() > name.size() && line.substr(0, name.size()) == name &&
        line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      return value;
    }
    // Steps over the newline. After a last line without one this lies past the end, which ends the
    // loop.
    at = end + 1;
  }
  return {};
}

}  // namespace

// Context "menu" and id "Open" give "menu", the byte 4, then "Open", the way gettext stores an
// entry with a context. With an empty context the key is the id alone.
std::string Catalogue::Key(std::string_view context, std::string_view id) {
  std::string key;
  key.reserve(context.size() + id.size() + 1);
  if (!context.empty()) {
    key += context;
    key += '\x04';
  }
  key += id;
  return key;
}

std::optional<Catalogue> Catalogue::Parse(std::string_view bytes, std::string language,
                                          std::string* error) {
  auto fail = [error](std::string why) -> std::optional<Catalogue> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The header is seven 32-bit words, 28 bytes, so the fixed reads below stay inside the buffer.
  if (bytes.size() < 28) return fail("too short for a catalogue");
  // memcpy is used because the offsets come from the file and need not be aligned for a uint32_t.
  auto raw = [&bytes](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  const uint32_t magic = raw(0);
  if (magic != kMagic && magic != kSwappedMagic) return fail("not a compiled catalogue (.mo)");
  const bool swapped = magic == kSwappedMagic;
  auto word = [&](size_t at) { return swapped ? Swap(raw(at)) : raw(at); };
  // The upper half is the major revision: 0x00010002 gives 1 and is read, 0x00020000 gives 2 and
  // is refused.
  if ((word(4) >> 16) > 1) return fail("a catalogue revision this game does not read");
  // Kept in 64 bits so that the sums below cannot wrap: 32-bit fields, even with the count times
  // 8, stay far under the limit. Each table row takes 8 bytes, a length and an offset.
  const uint64_t count = word(8), originals = word(12), translations = word(16);
  if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size())
    return fail("its tables reach past the end of the file");
  // One string of the tables: its bytes, which must end with a NUL inside the file.
  auto string = [&](uint64_t table, uint64_t i, std::string_view& out) {
    const uint64_t length = word(static_cast<size_t>(table + i * 8));
    const uint64_t offset = word(static_cast<size_t>(table + i * 8 + 4));
    // The bounds test must come first, as it makes the lookup of the closing NUL valid. The extra
    // 1 is for that NUL, which the length does not count.
    if (offset + length + 1 > bytes.size() || bytes[static_cast<size_t>(offset + length)] != '\0')
      return false;
    out = bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
    return true;
  };

  Catalogue catalogue;
  catalogue.language_ = std::move(language);
  // The table check above bounds this: count times 8 is no more than the input's size, so a false
  // count cannot ask for a huge reservation.
  catalogue.entries_.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view original, translation;
    if (!string(originals, i, original) || !string(translations, i, translation))
      return fail("entry " + std::to_string(i) + " lies outside the file");
    // The entry with the empty original is the header. It supplies the plural rule and is not
    // stored, so size() leaves it out; without a Plural-Forms field the default rule stays.
    if (original.empty()) {
      const std::string_view forms = HeaderField(translation, "Plural-Forms");
      if (!forms.empty()) {
        std::string why;
        const std::optional<PluralRule> rule = PluralRule::FromHeader(forms, &why);
        if (!rule) return fail("Plural-Forms: " + why);
        catalogue.plural_ = *rule;
      }
      continue;
    }
    // A plural entry's original is "singular\0plural"; it is found by the singular.
    original = original.substr(0, original.find('\0'));
    std::vector<std::string> parts;
    size_t at = 0;
    // Splits at each NUL: "Tag\0Tage" gives "Tag" and "Tage". An empty translation still gives one
    // empty part, which the lookups treat as untranslated.
    while (true) {
      const size_t nul = translation.find('\0', at);
      parts.emplace_back(translation.substr(at, nul == std::string_view::npos ? nul : nul - at));
      if (nul == std::string_view::npos) break;
      at = nul + 1;
    }
    // If two entries share a key, the later one replaces the earlier.
    catalogue.entries_[std::string(original)] = std::move(parts);
  }
  return catalogue;
}

std::optional<Catalogue> Catalogue::Read(const std::filesystem::path& file, std::string language,
                                         std::string* error) {
  std::string bytes, why;
  switch (ReadWholeFile(file, bytes, why, kMaxFileBytes)) {
    case ReadOutcome::Read:
      break;
    case ReadOutcome::Missing:
      if (error) *error = file.string() + ": no such file";
      return std::nullopt;
    case ReadOutcome::NotAFile:
      if (error) *error = file.string() + ": not a regular file";
      return std::nullopt;
    case ReadOutcome::TooLarge:
      if (error) *error = file.string() + ": larger than any catalogue of the game's (8 MiB)";
      return std::nullopt;
    case ReadOutcome::Failed:
      if (error) *error = file.string() + ": " + why;
      return std::nullopt;
  }
  // Parse always gets the local `why`, so the file's name can be put before its reason.
  std::optional<Catalogue> read = Parse(bytes, std::move(language), &why);
  if (!read && error) *error = file.string() + ": " + why;
  return read;
}

const std::string* Catalogue::Find(std::string_view context, std::string_view id) const {
  auto it = entries_.find(Key(context, id));
  // For a plural entry this answers with its first form.
  if (it == entries_.end() || it->second.empty() || it->second.front().empty()) return nullptr;
  return &it->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view context, std::string_view id,
                                         uint64_t count) const {
  auto it = entries_.find(Key(context, id));
  if (it == entries_.end()) return nullptr;
  const size_t form = static_cast<size_t>(plural_.FormFor(count));
  // The rule may pick a form the entry lacks: form 2 of an entry with two parts is past the end
  // and gives null.
  if (form >= it->second.size() || it->second[form].empty()) return nullptr;
  return &it->second[form];
}

bool Catalogue::Has(std::string_view context, std::string_view id) const {
  return entries_.count(Key(context, id)) != 0;
}

}  // namespace engine
