/*
 * Finds players' level files, reads them and picks names for new ones. Scan lists the folders and
 * passes each file to ReadCustomLevel, which loads the bytes and hands them to ReadCustomLevelText
 * for parsing. A file that fails still yields an entry, with a label and an error text in place of
 * a level, so one bad file doesn't stop the listing.
 */
#include "content/editor/CustomLevels.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "content/AssetCache.h"
#include "content/DataError.h"
#include "content/JsonReader.h"
#include "engine/core/JsonText.h"
#include "engine/store/FileIo.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// A file name as the page writes it: bytes that are no UTF-8, and control
// characters, become "?", and a long name is cut.
std::string ShownName(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    // The lead byte tells how long the UTF-8 sequence is; 0 marks a byte that can't start one,
    // such as a stray continuation byte.
    size_t length = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    // The length is checked before the following bytes are read, so a sequence cut off by the end
    // of the name is not read past it.
    bool valid = length > 0 && i + length <= name.size();
    for (size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(name[i + k]) >> 6) == 0x2;
    if (!valid || c < 0x20 || c == 0x7F) {
      out += '?';
      // Steps over one byte only, so a broken sequence doesn't swallow what follows: byte 0xE9
      // followed by "a" gives "?a".
      ++i;
      continue;
    }
    out.append(name, i, length);
    i += length;
  }
  return engine::BoundedText(out, 80);
}

}  // namespace

std::string ContentHash(std::string_view bytes) {
  // Sixteen hex digits and the closing zero. Padding keeps the length fixed, so a hash of 0xab
  // becomes fourteen zeros and "ab".
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(AssetCache::Hash(bytes)));
  return text;
}

CustomLevelFile ReadCustomLevelText(std::string_view text, const fs::path& file,
                                    const EnemyTable& enemies) {
  CustomLevelFile out;
  out.path = file;
  out.label = ShownName(file.filename().string());
  // Set before parsing, so a level that fails to parse still carries its label and hash.
  out.hash = ContentHash(text);
  try {
    out.level = ReadLevelText(text, out.label, kCustomLevelNumber, enemies);
  } catch (const DataError& e) {
    // Taken as it stands, since the loader was given the label; the handler below adds the label
    // itself.
    out.error = e.what();
  } catch (const std::exception& e) {
    // The loader turns every fault of a file into a DataError; this is the last guard.
    out.error = out.label + ": cannot be read (" + engine::BoundedText(e.what(), 160) + ")";
  }
  return out;
}

CustomLevelFile ReadCustomLevel(const fs::path& file, const EnemyTable& enemies) {
  std::string text, error;
  // `error` first receives the reader's own message; the failing cases then replace it with the
  // words that follow the label. Only Failed keeps the reader's text, shortened. These results
  // carry no hash, as there are no bytes to take it from.
  switch (engine::ReadWholeFile(file, text, error, JsonReader::kMaxFileBytes, false)) {
    case engine::ReadOutcome::Read:
      return ReadCustomLevelText(text, file, enemies);
    case engine::ReadOutcome::Missing:
      error = "is missing";
      break;
    case engine::ReadOutcome::NotAFile:
      error = "is not a plain file (a link, a folder or a device is never read)";
      break;
    case engine::ReadOutcome::TooLarge:
      error = "is larger than " + std::to_string(JsonReader::kMaxFileBytes >> 20) +
              " MB, the most a level file may be";
      break;
    case engine::ReadOutcome::Failed:
      error = "cannot be read (" + engine::BoundedText(error, 160) + ")";
      break;
  }
  CustomLevelFile out;
  out.path = file;
  out.label = ShownName(file.filename().string());
  out.error = out.label + ": " + error;
  return out;
}

CustomLevelFolders::Listing CustomLevelFolders::Scan(const EnemyTable& enemies) const {
  Listing listing;
  std::vector<std::pair<fs::path, bool>> folders;
  if (!own_.empty()) folders.emplace_back(own_, true);
  // A folder equal to the player's own is skipped so its files aren't listed twice. The paths are
  // compared as written, so two spellings of one folder count as different.
  for (const fs::path& other : others_)
    if (!other.empty() && other != own_) folders.emplace_back(other, false);
  for (const auto& [folder, own] : folders) {
    std::vector<fs::path> names;
    std::error_code ec;
    // Errors go to `ec` and end the loop instead of throwing: a folder that can't be opened adds
    // nothing, and one that fails midway keeps the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // The extension must match exactly, so "a.JSON" is passed over, as are names starting with a
      // dot.
      if (name.empty() || name[0] == '.' || it->path().extension() != ".json") continue;
      names.push_back(it->path());
      // A folder of thousands of files is not read to the end.
      if (names.size() > 4 * kMaxFiles) break;
    }
    // Directory order is unspecified, so sorting comes before the cut to make the kept files the
    // first by name among those gathered.
    std::sort(names.begin(), names.end());
    if (names.size() > kMaxFiles) {
      // The limit applies to each folder and `left` adds up over them. With a limit of 100, a
      // folder of 130 would add 30. Where the gathering stopped early, the count is a minimum.
      listing.left += names.size() - kMaxFiles;
      names.resize(kMaxFiles);
    }
    for (const fs::path& file : names) {
      listing.files.push_back(ReadCustomLevel(file, enemies));
      listing.files.back().ownFolder = own;
    }
  }
  return listing;
}

fs::path CustomLevelFolders::FreshFile() const {
  constexpr int kTries = 10000;
  for (int n = 1; n <= kTries; ++n) {
    const fs::path candidate = own_ / ("level-" + std::to_string(n) + ".json");
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nothing still counts as taken. The
    // lowest free number wins: with level-1 and level-3 present, this gives level-2. Nothing is
    // created here, so the name is not reserved.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
  // Whoever filled ten thousand names gets one more; the save still refuses to replace a file.
  return own_ / ("level-" + std::to_string(kTries + 1) + ".json");
}

}  // namespace content
