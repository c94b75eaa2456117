/*
 * Checks a key-value store for ints, floats and strings, both in memory and through its JSON file.
 * The first tests use a default-constructed store with no path and look at typed reads and the
 * dirty flag. The file tests open a path in a temporary directory, write, call Save, then open the
 * same path again or read its text to compare. Later tests damage the file before Open or make
 * Save fail, and check that the old bytes and the values in memory survive. Set calls and
 * DeleteAll change memory alone; the file changes at Save.
 */
#include "engine/store/ProgressStore.h"

#include <bit>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/StoreTestSupport.h"

namespace {

using engine::ProgressStore;
using store_test::LogCapture;
using store_test::ReadFile;
using store_test::SameEntries;
using store_test::TempDir;
using store_test::WriteFile;
namespace fs = std::filesystem;

// One row: write prepares an empty store, and the other fields say what each typed read of "Key"
// must then return. A read of the wrong kind gets the default, so a float row expects 0 and -4
// from the two int reads.
struct ReadCase {
  const char* name;
  std::function<void(ProgressStore&)> write;
  int32_t asInt;
  int32_t asIntWithDefault;  // read with default -4
  float asFloat;
  std::string asString;
};

TEST(ProgressStoreTest, EachReadSeesOnlyItsOwnKindAndDefaultsOtherwise) {
  const std::vector<ReadCase> cases = {
      {"never written", [](ProgressStore&) {}, 0, -4, 0.0f, ""},
      {"int", [](ProgressStore& s) { s.SetInt("Key", 7); }, 7, 7, 0.0f, ""},
      {"stored zero beats the default", [](ProgressStore& s) { s.SetInt("Key", 0); }, 0, 0, 0.0f,
       ""},
      {"float", [](ProgressStore& s) { s.SetFloat("Key", 2.5f); }, 0, -4, 2.5f, ""},
      {"string of digits", [](ProgressStore& s) { s.SetString("Key", "7"); }, 0, -4, 0.0f, "7"},
      {"int replaced by float",
       [](ProgressStore& s) {
         s.SetInt("Key", 7);
         s.SetFloat("Key", 2.5f);
       },
       0, -4, 2.5f, ""},
      {"string replaced by int",
       [](ProgressStore& s) {
         s.SetString("Key", "x");
         s.SetInt("Key", 3);
       },
       3, 3, 0.0f, ""},
      {"keys are case-sensitive", [](ProgressStore& s) { s.SetInt("key", 7); }, 0, -4, 0.0f, ""},
      {"after delete all",
       [](ProgressStore& s) {
         s.SetInt("Key", 7);
         s.DeleteAll();
       },
       0, -4, 0.0f, ""},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store per row keeps the entries of one row from reaching the next.
    ProgressStore store;
    c.write(store);
    EXPECT_EQ(store.GetInt("Key"), c.asInt);
    EXPECT_EQ(store.GetInt("Key", -4), c.asIntWithDefault);
    // Comparing bits is stricter than comparing floats: 0.0f and -0.0f are equal as floats but
    // differ in their sign bit.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("Key")), std::bit_cast<uint32_t>(c.asFloat));
    EXPECT_EQ(store.GetString("Key"), c.asString);
  }
}

TEST(ProgressStoreTest, DirtyOnlyWhenAWriteChangesSomething) {
  ProgressStore store;
  EXPECT_FALSE(store.dirty());
  store.SetInt("Money", 500);
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(store.Save());  // memory only: nothing to write, still succeeds
  EXPECT_FALSE(store.dirty());
  store.SetInt("Money", 500);
  // Zero has no entry yet, so this adds one, although reading the absent key would already give
  // 0.0f.
  store.SetFloat("Zero", 0.0f);
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(store.Save());
  store.SetFloat("Zero", -0.0f);  // a different float, even though it compares equal
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(store.Save());
  store.DeleteAll();
  EXPECT_TRUE(store.dirty());
  EXPECT_TRUE(store.Save());
  // The store is already empty and was just saved, so a second delete has nothing to change and
  // leaves it clean.
  store.DeleteAll();
  EXPECT_FALSE(store.dirty());
}

// GoogleTest builds a new fixture for each test, so each gets its own directory. dir_ must stay
// declared before file_, because members are initialised in declaration order and file_ is
// computed from dir_.
class ProgressStoreFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  fs::path file_ = dir_.path() / "progress.json";
};

TEST_F(ProgressStoreFileTest, RoundTripKeepsKindsAndExactValues) {
  // A quiet NaN carrying the extra bits 0x12345. NaN never equals itself, so only a comparison of
  // bits can show that these survived the trip through the file.
  const float nanWithPayload = std::bit_cast<float>(uint32_t{0x7fc12345});
  ProgressStore store = ProgressStore::Open(file_);
  store.SetInt("Money", 500);
  // Both ends of the int32_t range must come back unchanged; the corrupt-file test shows that one
  // past the maximum is refused.
  store.SetInt("Min", std::numeric_limits<int32_t>::min());
  store.SetInt("Max", std::numeric_limits<int32_t>::max());
  store.SetFloat("Machine1Damage", 1.25f);
  store.SetFloat("Whole", 1.0f);  // must stay a float, not come back as an int
  store.SetFloat("Tenth", 0.1f);
  store.SetFloat("Third", 1.0f / 3.0f);
  store.SetFloat("NegativeZero", -0.0f);
  store.SetFloat("Smallest", std::numeric_limits<float>::denorm_min());
  store.SetFloat("Largest", std::numeric_limits<float>::max());
  store.SetFloat("Infinity", -std::numeric_limits<float>::infinity());
  store.SetFloat("NaN", nanWithPayload);
  store.SetString("NumberGun", "10000");
  store.SetString("Empty", "");
  store.SetString("Unicode", "Vörnhöld ✓ 塔 🏰");
  store.SetString("Escapes", "quote \" backslash \\ newline \n tab \t");
  // The explicit length 12 counts "before", the zero byte and "after" (6 + 1 + 5). Without it the
  // constructor would stop at the zero byte and store just "before".
  store.SetString("Nul", std::string("before\0after", 12));
  // An empty key and a key outside ASCII are ordinary keys and must survive as well.
  store.SetInt("", 1);
  store.SetInt("ключ", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.dirty());

  const std::string text = ReadFile(file_);
  EXPECT_NE(text.find("\"format\": 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Vörnhöld ✓ 塔 🏰"), std::string::npos) << "unicode is kept readable";

  ProgressStore loaded = ProgressStore::Open(file_);
  EXPECT_TRUE(SameEntries(store.Entries(), loaded.Entries()));
  // Filling the store from disk does not count as a change, so a loaded store starts clean.
  EXPECT_FALSE(loaded.dirty());
  // A store that reloads and saves unchanged writes the same bytes: nothing drifts per launch.
  ASSERT_TRUE(loaded.Save());
  EXPECT_EQ(ReadFile(file_), text);
}

TEST_F(ProgressStoreFileTest, LoadsAHandWrittenFile) {
  // The section decides the kind, not the spelling of the number: StarIce is written as 2 yet
  // loads as a float. Odd gives the float's bits as a hex string, and 0x7f800000 is positive
  // infinity.
  WriteFile(file_, R"({
  "format": 1,
  "ints": { "Money": 900, "Grade": 3 },
  "floats": { "StarIce": 2, "Machine2Rate": 0.75, "Odd": "0x7f800000" },
  "strings": { "NumberGun": "12a00", "_timer": "Standby" }
})");
  ProgressStore store = ProgressStore::Open(file_);
  EXPECT_EQ(store.GetInt("Money"), 900);
  EXPECT_EQ(store.GetInt("Grade"), 3);
  EXPECT_EQ(store.GetFloat("StarIce"), 2.0f);
  EXPECT_EQ(store.GetFloat("Machine2Rate"), 0.75f);
  EXPECT_EQ(store.GetFloat("Odd"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetString("NumberGun"), "12a00");
  EXPECT_EQ(store.GetString("_timer"), "Standby");
  // Two ints, three floats and two strings make 7, so no entry was dropped or added.
  EXPECT_EQ(store.Entries().size(), 7u);
}

// Players read and edit the file, and every earlier save has this layout: sections in this
// order, keys sorted by bytes, two spaces a level, an empty section as {}.
TEST_F(ProgressStoreFileTest, TheFileKeepsTheLayoutEverySaveHasHad) {
  ProgressStore store = ProgressStore::Open(file_);
  store.SetString("NumberGun", "1\"0\n\x01 \xc3\xb6");
  // Money is set before CountLevelPass but must come out after it, which shows that the order
  // comes from sorting and not from the writes.
  store.SetInt("Money", 500);
  store.SetInt("CountLevelPass", -3);
  store.SetFloat("Machine1Damage", 1.25f);
  store.SetFloat("Whole", 1.0f);
  // JSON has no number for infinity, so the file holds the bits as a string, here 0xff800000 for
  // negative infinity.
  store.SetFloat("Far", -std::numeric_limits<float>::infinity());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(file_), R"({
  "format": 1,
  "ints": {
    "CountLevelPass": -3,
    "Money": 500
  },
  "floats": {
    "Far": "0xff800000",
    "Machine1Damage": 1.25,
    "Whole": 1.0
  },
  "strings": {
    "NumberGun": "1\"0\n\u0001 ö"
  }
}
)");
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(file_),
            "{\n  \"format\": 1,\n  \"ints\": {},\n  \"floats\": {},\n  \"strings\": {}\n}\n");
}

TEST_F(ProgressStoreFileTest, DeleteAllEmptiesTheFileAtTheNextSave) {
  ProgressStore store = ProgressStore::Open(file_);
  store.SetInt("Money", 500);
  store.SetString("NumberGun", "10000");
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  // A second store opened on the same path still reads 500, because the delete has so far cleared
  // only the first store's memory.
  EXPECT_EQ(ProgressStore::Open(file_).GetInt("Money"), 500) << "only Save touches the file";
  store.SetInt("Music", 1);
  ASSERT_TRUE(store.Save());
  ProgressStore loaded = ProgressStore::Open(file_);
  EXPECT_EQ(loaded.Entries().size(), 1u);
  EXPECT_EQ(loaded.GetInt("Music"), 1);
}

TEST_F(ProgressStoreFileTest, MissingFileStartsFreshWithoutWarning) {
  // The capture has to exist before Open, or a warning logged while opening would be missed.
  LogCapture log;
  ProgressStore store = ProgressStore::Open(file_);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(log.text().find("warn"), std::string::npos) << log.text();
  EXPECT_EQ(dir_.Names(), std::vector<std::string>{"progress.json.lock"}) << "nothing but the lock";
}

TEST(ProgressStoreCorruptTest, UnusableFileIsKeptAsideAndTheStoreStartsFresh) {
  // Each text breaks one rule: not JSON, not an object, a missing or unknown format number, a
  // value of the wrong type or out of range, a key present in two sections, an unknown section, or
  // a byte that is not UTF-8. For example, 2147483648 is one more than an int32_t can hold. One
  // bad value rejects the whole file.
  const std::vector<std::string> contents = {
      "not json {",
      "",
      "[1, 2]",
      R"({"ints": {"Money": 5}})",
      R"({"format": 2, "ints": {"Money": 5}})",
      R"({"format": 1, "ints": {"Money": "500"}})",
      R"({"format": 1, "ints": {"Money": 2147483648}})",
      R"({"format": 1, "ints": {"Money": 99999999999999999999}})",
      R"({"format": 1, "ints": {"Money": 1.5}})",
      R"({"format": 1, "floats": {"StarIce": "fast"}})",
      R"({"format": 1, "floats": {"StarIce": 1e999}})",
      R"({"format": 1, "strings": {"NumberGun": 10000}})",
      R"({"format": 1, "ints": {"Key": 1}, "strings": {"Key": "1"}})",
      R"({"format": 1, "bools": {}})",
      R"({"format": 1, "ints": []})",
      "{\"format\": 1, \"strings\": {\"NumberGun\": \"\xff\"}}",
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    // With a new directory per text, the single name expected below can only come from this case.
    TempDir dir;
    const fs::path file = dir.path() / "progress.json";
    WriteFile(file, content);

    LogCapture log;
    ProgressStore store = ProgressStore::Open(file);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(fs::exists(file));
    const std::vector<std::string> names = dir.NamesButTheLock();
    ASSERT_EQ(names.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the rest of the name depends on the clock.
    EXPECT_EQ(names[0].rfind("progress.json.corrupt-", 0), 0u) << names[0];
    const fs::path aside = dir.path() / names[0];
    EXPECT_EQ(ReadFile(aside), content);
    EXPECT_NE(log.text().find(file.string()), std::string::npos) << log.text();
    EXPECT_NE(log.text().find(aside.string()), std::string::npos) << log.text();

    // The store stays tied to its path after the bad file was moved away: Save creates a new
    // progress.json there and leaves the kept copy alone.
    store.SetInt("Money", 500);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ProgressStore::Open(file).GetInt("Money"), 500);
    EXPECT_EQ(ReadFile(aside), content);
  }
}

// Builds the name a kept copy gets at the given local time: the prefix, eight digits for the date,
// a dash and six for the time. The stamp needs 16 bytes with its terminator, so 32 are enough.
std::string CorruptName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("progress.json.corrupt-") + stamp;
}

TEST_F(ProgressStoreFileTest, KeepingAsideNeverReplacesAnEarlierCopy) {
  // Earlier copies under every name the next few seconds can produce, so the new copy has to
  // find a free name past them.
  std::vector<std::pair<fs::path, std::string>> earlier;
  const std::time_t now = std::time(nullptr);
  // Takes two names for each of three seconds, the plain one and the one ending in -1, so six
  // files exist before Open runs. Covering several seconds keeps the test valid if the clock ticks
  // over meanwhile.
  for (int second = 0; second < 3; ++second) {
    const std::string name = CorruptName(now + second);
    earlier.emplace_back(dir_.path() / name, "earlier " + name);
    earlier.emplace_back(dir_.path() / (name + "-1"), "earlier " + name + "-1");
  }
  for (const auto& [path, content] : earlier) WriteFile(path, content);

  WriteFile(file_, "broken");
  ProgressStore store = ProgressStore::Open(file_);
  EXPECT_TRUE(store.Entries().empty());
  for (const auto& [path, content] : earlier) EXPECT_EQ(ReadFile(path), content);
  // The six earlier copies plus the new one make 7; fewer would mean that one was overwritten.
  EXPECT_EQ(dir_.NamesButTheLock().size(), earlier.size() + 1);
  int brokenCopies = 0;
  for (const std::string& name : dir_.NamesButTheLock())
    brokenCopies += ReadFile(dir_.path() / name) == "broken";
  EXPECT_EQ(brokenCopies, 1);
}

// After a failed save nothing may be lost: memory keeps the writes, the store stays dirty so a
// later save retries, the old file is untouched and no temporary file is left behind.
void ExpectFailedSaveKeptEverything(ProgressStore& store, const LogCapture& log,
                                    const fs::path& file) {
  // The failing Save happens in here, so callers must already have set Money to 500, made the
  // target unwritable and started the log capture.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("Money"), 500);
  EXPECT_NE(log.text().find(file.string()), std::string::npos) << log.text();
  // With an error code the iterator does not throw when the parent directory is absent; the loop
  // then runs zero times, which the missing-directory test needs.
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), missing))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(ProgressStoreFileTest, SaveIntoAMissingDirectoryFails) {
  const fs::path file = dir_.path() / "missing" / "progress.json";
  // Opening under an absent directory still gives a usable store; the failure appears only at
  // Save.
  ProgressStore store = ProgressStore::Open(file);
  store.SetInt("Money", 500);
  LogCapture log;
  ExpectFailedSaveKeptEverything(store, log, file);
}

TEST_F(ProgressStoreFileTest, SaveOverADirectoryFailsAndLeavesItAlone) {
  ProgressStore store = ProgressStore::Open(file_);
  store.SetInt("Money", 500);
  // The directory takes the file's place after Open, so Open still finds nothing at that path and
  // only Save meets the obstacle.
  fs::create_directory(file_);
  WriteFile(file_ / "inside", "kept");
  LogCapture log;
  ExpectFailedSaveKeptEverything(store, log, file_);
  EXPECT_EQ(ReadFile(file_ / "inside"), "kept");
}

TEST_F(ProgressStoreFileTest, SaveOfAStringThatIsNotUtf8FailsAndKeepsTheOldFile) {
  ProgressStore store = ProgressStore::Open(file_);
  store.SetInt("Money", 500);
  ASSERT_TRUE(store.Save());
  const std::string before = ReadFile(file_);
  // The bytes ff and fe never occur in UTF-8. One such string makes the whole Save fail, so the
  // file keeps its earlier contents in full.
  store.SetString("Name", "\xff\xfe");
  LogCapture log;
  ExpectFailedSaveKeptEverything(store, log, file_);
  EXPECT_EQ(ReadFile(file_), before);
}

}  // namespace
