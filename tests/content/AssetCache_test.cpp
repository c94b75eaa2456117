/*
 * Checks an on-disk store of byte blobs, where a load succeeds only for the same key, the same
 * number for the source data and the same build stamp. The tests share a fixture with a folder
 * that does not exist yet, a cache on it and a 10000-byte payload. Typically a test stores an
 * entry, changes the file, the stamp or the number, and expects a miss rather than wrong bytes.
 * Storing again must then replace what is there.
 */
#include "content/AssetCache.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace content {
namespace {

namespace fs = std::filesystem;

// dir must stay declared before cache, since members are built in declaration order and cache is
// built from dir. The process id keeps parallel test runs out of one another's folder.
class AssetCacheTest : public ::testing::Test {
 protected:
  AssetCacheTest()
      : dir(fs::temp_directory_path() / ("vh-asset-cache-" + std::to_string(getpid()))),
        cache(dir, "vornhold 1.0 build A") {
    fs::remove_all(dir);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  }
  ~AssetCacheTest() override { fs::remove_all(dir); }

  // A missing file gives an empty vector, so call this only after a successful Store; otherwise
  // the size subtractions in the tests would wrap around.
  std::vector<uint8_t> FileBytes() const {
    std::ifstream in(cache.FileOf("battlefield/03"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::vector<uint8_t>& file) const {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next Load.
    std::ofstream(cache.FileOf("battlefield/03"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }

  fs::path dir;
  AssetCache cache;
  std::vector<uint8_t> bytes = std::vector<uint8_t>(10000);
};

TEST_F(AssetCacheTest, AStoredEntryComesBackByteForByteAndLeavesNoTemporaryFile) {
  EXPECT_FALSE(cache.Load("battlefield/03", 42)) << "nothing stored yet";
  ASSERT_TRUE(cache.Store("battlefield/03", 42, bytes));
  EXPECT_EQ(cache.Load("battlefield/03", 42), bytes);
  // Another process with the same build reads it too.
  EXPECT_EQ(AssetCache(dir, "vornhold 1.0 build A").Load("battlefield/03", 42), bytes);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(entry.path().extension(), ".bin") << entry.path();
  }
  EXPECT_EQ(files, 1);
  // Keys that would clash as file names stay apart.
  ASSERT_TRUE(cache.Store("battlefield_03", 42, {1, 2, 3}));
  EXPECT_EQ(cache.Load("battlefield/03", 42), bytes);
  EXPECT_EQ(cache.Load("battlefield_03", 42), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(AssetCacheTest, AnotherBuildOrOtherDataMissesAndTheNextStoreReplacesTheEntry) {
  ASSERT_TRUE(cache.Store("battlefield/03", 42, bytes));
  const AssetCache newer(dir, "vornhold 1.1 build B");
  EXPECT_FALSE(newer.Load("battlefield/03", 42)) << "an entry of another build is stale";
  EXPECT_FALSE(cache.Load("battlefield/03", 43)) << "made from other data";
  EXPECT_FALSE(cache.Load("battlefield/04", 42));
  ASSERT_TRUE(newer.Store("battlefield/03", 42, {5}));
  EXPECT_EQ(newer.Load("battlefield/03", 42), (std::vector<uint8_t>{5}));
  // The old build misses as well now: a key has one entry, which the last Store wins, not one per
  // build.
  EXPECT_FALSE(cache.Load("battlefield/03", 42));
}

TEST_F(AssetCacheTest, ADamagedEntryIsIgnoredAndMadeGoodByTheNextStore) {
  ASSERT_TRUE(cache.Store("battlefield/03", 42, bytes));
  const std::vector<uint8_t> good = FileBytes();
  // Takes the payload to be stored as it is at the end of the file, so what is left over is the
  // header. An offset counted back from there holds whatever the header's length.
  const size_t header = good.size() - bytes.size();
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
  };
  const Damage damages[] = {
      {"empty", [](auto& f) { f.clear(); }},
      {"cut in the header", [](auto& f) { f.resize(12); }},
      {"cut in the payload", [](auto& f) { f.resize(f.size() - 1); }},
      {"a byte too many", [](auto& f) { f.push_back(0); }},
      {"a payload byte changed", [](auto& f) { f[f.size() - 5000] ^= 0x10; }},
      {"the last byte changed", [](auto& f) { f.back() ^= 1; }},
      {"another magic", [](auto& f) { f[0] = 'X'; }},
      {"a length past the end", [header](auto& f) { f[header - 9] = 0x7f; }},
      {"a huge stamp length", [](auto& f) { f[15] = 0x7f; }},
      {"text instead", [](auto& f) { f.assign(40, 'a'); }},
  };
  for (const Damage& damage : damages) {
    // A fresh copy keeps one damage from piling on another.
    std::vector<uint8_t> file = good;
    damage.apply(file);
    WriteFile(file);
    EXPECT_FALSE(cache.Load("battlefield/03", 42)) << damage.what;
    ASSERT_TRUE(cache.Store("battlefield/03", 42, bytes)) << damage.what;
    EXPECT_EQ(cache.Load("battlefield/03", 42), bytes) << damage.what;
  }
}

TEST_F(AssetCacheTest, AFolderThatCannotBeMadeOnlyMeansNoCache) {
  // A plain file stands where the cache needs a parent folder, which fails even for a user whom
  // permissions would not stop.
  std::ofstream(fs::temp_directory_path() / ("vh-asset-file-" + std::to_string(getpid()))) << "x";
  const AssetCache blocked(
      fs::temp_directory_path() / ("vh-asset-file-" + std::to_string(getpid())) / "assets", "s");
  EXPECT_FALSE(blocked.Store("k", 1, bytes));
  EXPECT_FALSE(blocked.Load("k", 1));
  // This file lies outside dir, so the fixture does not remove it.
  fs::remove(fs::temp_directory_path() / ("vh-asset-file-" + std::to_string(getpid())));
}

}  // namespace
}  // namespace content

namespace content {
namespace {

TEST_F(AssetCacheTest, HoldsReadsOnlyTheHeaderAndTheLength) {
  EXPECT_FALSE(cache.Holds("battlefield/03", 42));
  ASSERT_TRUE(cache.Store("battlefield/03", 42, bytes));
  EXPECT_TRUE(cache.Holds("battlefield/03", 42));
  EXPECT_FALSE(cache.Holds("battlefield/03", 43));
  EXPECT_FALSE(AssetCache(dir, "another build").Holds("battlefield/03", 42));
  std::vector<uint8_t> file = FileBytes();
  // Ten bytes from the end is inside the payload, so the header and the file's length stay as they
  // were.
  file[file.size() - 10] ^= 1;
  WriteFile(file);
  EXPECT_TRUE(cache.Holds("battlefield/03", 42)) << "the checksum is Load's to check";
  EXPECT_FALSE(cache.Load("battlefield/03", 42));
  // Now 9999 payload bytes are left of 10000, which shows in the file's size alone.
  file.pop_back();
  WriteFile(file);
  EXPECT_FALSE(cache.Holds("battlefield/03", 42));
}

}  // namespace
}  // namespace content
