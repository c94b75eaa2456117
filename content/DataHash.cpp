#include "content/DataHash.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/AssetCache.h"
#include "engine/store/FileIo.h"

namespace content {

namespace {

// The settings name services and identifiers, nothing the battle plays by.
constexpr const char* kSettingsFile = "settings.json";
// A data file is a few hundred kilobytes at most; anything larger is not one of ours.
constexpr size_t kMaxFileBytes = 16u << 20;

}  // namespace

std::string GameDataHash(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(directory, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    const std::string name = it->path().lexically_relative(directory).generic_string();
    if (name != kSettingsFile) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  uint64_t hash = AssetCache::Hash("vornhold data");
  for (const std::string& name : names) {
    hash = AssetCache::Hash(name.data(), name.size() + 1, hash);  // with its terminating NUL
    std::string bytes, error;
    if (engine::ReadWholeFile(directory / name, bytes, error, kMaxFileBytes) ==
        engine::ReadOutcome::Read) {
      const uint64_t size = bytes.size();
      hash = AssetCache::Hash(&size, sizeof size, hash);
      hash = AssetCache::Hash(bytes, hash);
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace content
