#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Painted pictures and synthesised sounds kept on disk between runs, so a
// later start reads them instead of making them again. Each entry is one file
// named after its key, holding the build stamp it was made by, a hash of the
// data it was made from and a checksum of its bytes; an entry that does not
// match all three, or is cut short, is ignored (and overwritten by the next
// Store). Writes go to a temporary file renamed into place, so a reader never
// sees half an entry, even with two games running.
class AssetCache {
 public:
  // `stamp` names the build that makes the entries (the game's version and
  // whatever else changes what it paints); entries of another stamp are stale.
  AssetCache(std::filesystem::path directory, std::string stamp);

  // The bytes stored under `key` for `dataHash` by this stamp, or nothing.
  std::optional<std::vector<uint8_t>> Load(std::string_view key, uint64_t dataHash) const;
  // True when an entry for `dataHash` by this stamp is there, whole in length
  // (its checksum is checked by Load); reads only its header.
  bool Holds(std::string_view key, uint64_t dataHash) const;
  // False when the entry could not be written (the game goes on without it).
  bool Store(std::string_view key, uint64_t dataHash, const std::vector<uint8_t>& bytes) const;

  const std::filesystem::path& directory() const { return directory_; }
  std::filesystem::path FileOf(std::string_view key) const;

  // 64-bit FNV-1a, for hashing the data an entry depends on.
  static uint64_t Hash(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);
  static uint64_t Hash(std::string_view text, uint64_t seed = 14695981039346656037ull) {
    return Hash(text.data(), text.size(), seed);
  }

 private:
  struct Entry {
    uint64_t offset = 0, size = 0, checksum = 0;
  };
  bool OpenEntry(std::string_view key, uint64_t dataHash, std::ifstream& in, Entry& entry) const;

  std::filesystem::path directory_;
  std::string stamp_;
};

}  // namespace content
