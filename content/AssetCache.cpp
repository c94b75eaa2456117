/*
 * Stores blocks of bytes as files and gives them back only when their header fits the request.
 * Store writes the magic, stamp, key, data hash, payload size and checksum, then the payload;
 * OpenEntry reads the same fields in the same order, so the two must change together. Holds stops
 * after that header check, while Load goes on to read the payload and compare its checksum. A
 * failed check counts as a missing entry, which the caller answers by making the data again.
 */
#include "content/AssetCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>

namespace content {

namespace {

// A change to the header's layout needs another value here, so that files in the earlier layout
// fail the comparison.
constexpr char kMagic[8] = {'V', 'H', 'C', 'A', 'C', 'H', 'E', '2'};
// Keys and stamps are short names; anything longer is not an entry of ours.
constexpr uint32_t kMaxText = 4096;

// Low byte first on every machine: 0x0102 becomes 02 01 and six zeros.
void PutU64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length goes first, so the text may hold any byte. Keep it within kMaxText: Reader::Text
// refuses longer ones.
void PutText(std::vector<uint8_t>& out, std::string_view text) {
  PutU64(out, text.size());
  out.insert(out.end(), text.begin(), text.end());
}

// Walks over a byte vector it does not own, which must outlive it and keep its size. at_ never
// passes the end, so the subtractions in the bounds checks cannot wrap. A failed Text may already
// have moved past the length, so give up after the first failure.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  bool U64(uint64_t& v) {
    if (bytes_.size() - at_ < 8) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 8;
    return true;
  }
  bool Text(std::string& text) {
    uint64_t size = 0;
    // U64 has to come first: it sets size and moves at_, which the last test uses.
    if (!U64(size) || size > kMaxText || bytes_.size() - at_ < size) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return true;
  }
  bool Raw(void* out, size_t size) {
    if (bytes_.size() - at_ < size) return false;
    std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  size_t at() const { return at_; }
  size_t left() const { return bytes_.size() - at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

// A key names a file: letters and digits stay, anything else becomes '_',
// and a hash of the whole key keeps "a/b" and "a_b" apart.
std::string FileName(std::string_view key) {
  std::string name;
  for (char c : key) {
    // Plain ASCII ranges, independent of the locale; each byte of a UTF-8 letter becomes its own
    // '_'.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += plain ? c : '_';
  }
  // A dash, 16 hex digits and the closing zero take 18 of the 20 bytes.
  char hash[20];
  std::snprintf(hash, sizeof hash, "-%016llx",
                static_cast<unsigned long long>(AssetCache::Hash(key)));
  return name + hash + ".bin";
}

}  // namespace

AssetCache::AssetCache(std::filesystem::path directory, std::string stamp)
    : directory_(std::move(directory)), stamp_(std::move(stamp)) {}

// Passing an earlier result as the seed continues that hash: "b" seeded with the hash of "a" gives
// the hash of "ab". Empty data returns the seed.
uint64_t AssetCache::Hash(const void* data, size_t size, uint64_t seed) {
  const auto* p = static_cast<const uint8_t*>(data);
  uint64_t h = seed;
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

std::filesystem::path AssetCache::FileOf(std::string_view key) const {
  return directory_ / FileName(key);
}

namespace {

// A checksum of the payload that reads eight bytes a step: an entry of a
// full-screen picture is checked in a few milliseconds.
uint64_t Checksum(const uint8_t* data, size_t size) {
  uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    // Copied because data + i need not be aligned for a 64-bit read. The word takes the machine's
    // byte order, so an entry moved to a machine of the other order fails its checksum.
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 0xff51afd7ed558ccdull;
    // Multiplying carries bits only upwards; this brings the high half back into the low one.
    h ^= h >> 32;
  }
  // The tail shorter than a word: 20 bytes make two words and four single steps.
  for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

}  // namespace

// On success `in` stays open for the payload, but stands wherever the header read ended; `entry`
// is meaningful only then.
bool AssetCache::OpenEntry(std::string_view key, uint64_t dataHash, std::ifstream& in,
                           Entry& entry) const {
  in.open(FileOf(key), std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  in.seekg(0);
  // Catches an empty file and the -1 of a failed tellg before the cast to an unsigned size.
  if (length <= 0) return false;
  // The header is the magic, two texts and three numbers.
  const size_t most = sizeof kMagic + 2 * (8 + kMaxText) + 3 * 8;
  // At most 8 + 2 * 4104 + 24 = 8240 bytes. A shorter file is read whole, since asking for more
  // would fail the read; a longer one may bring the payload's start along.
  std::vector<uint8_t> head(std::min(static_cast<size_t>(length), most));
  if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
    return false;
  Reader r(head);
  char magic[sizeof kMagic];
  std::string stamp, storedKey;
  uint64_t hash = 0;
  const bool header = r.Raw(magic, sizeof magic) &&
                      std::memcmp(magic, kMagic, sizeof kMagic) == 0 && r.Text(stamp) &&
                      r.Text(storedKey) && r.U64(hash) && r.U64(entry.size) &&
                      r.U64(entry.checksum);
  // Comparing the whole key also covers two keys whose file names coincide.
  if (!header || stamp != stamp_ || storedKey != key || hash != dataHash) return false;
  entry.offset = r.at();
  // The offset lies within the bytes read, so this cannot wrap. Extra bytes are refused just like
  // missing ones.
  if (static_cast<uint64_t>(length) - entry.offset != entry.size) {
    spdlog::info("asset cache: {} has {} bytes where {} were stored; made again",
                 FileOf(key).string(), static_cast<uint64_t>(length) - entry.offset, entry.size);
    return false;
  }
  return true;
}

bool AssetCache::Holds(std::string_view key, uint64_t dataHash) const {
  std::ifstream in;
  Entry entry;
  return OpenEntry(key, dataHash, in, entry);
}

std::optional<std::vector<uint8_t>> AssetCache::Load(std::string_view key,
                                                     uint64_t dataHash) const {
  std::ifstream in;
  Entry entry;
  if (!OpenEntry(key, dataHash, in, entry)) return std::nullopt;
  // OpenEntry has matched the size against the file's real length, so a damaged number cannot ask
  // for a huge buffer. An entry of no bytes gives an empty vector, not nullopt.
  std::vector<uint8_t> bytes(entry.size);
  in.seekg(static_cast<std::streamoff>(entry.offset));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return std::nullopt;
  if (Checksum(bytes.data(), bytes.size()) != entry.checksum) {
    spdlog::info("asset cache: {} does not match its checksum; made again", FileOf(key).string());
    return std::nullopt;
  }
  return bytes;
}

bool AssetCache::Store(std::string_view key, uint64_t dataHash,
                       const std::vector<uint8_t>& bytes) const {
  std::error_code error;
  // A failure here is not tested: without the directory the temporary file cannot be opened, and
  // the check after the writes reports it.
  std::filesystem::create_directories(directory_, error);
  std::vector<uint8_t> header(kMagic, kMagic + sizeof kMagic);
  PutText(header, stamp_);
  PutText(header, key);
  PutU64(header, dataHash);
  PutU64(header, bytes.size());
  PutU64(header, Checksum(bytes.data(), bytes.size()));
  const std::filesystem::path file = FileOf(key);
  // Another game may be writing the same entry; each writes its own file.
  std::filesystem::path temporary = file;
  // The process id separates processes, not threads: within one game, a key must be stored by one
  // thread at a time.
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.data()),
              static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test so that a full disk shows up; the stream keeps its error state, so
    // one test covers the opening and both writes.
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, error);
      spdlog::info("asset cache: {} not written", file.string());
      return false;
    }
  }
  // The stream's scope has ended, so the file is closed before it takes the entry's name,
  // replacing an older entry. Success clears `error` of anything left from create_directories.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace content
