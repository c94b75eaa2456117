/*
 * Puts files of many kinds into a temporary levels folder, scans it and checks what the listing
 * says of each one. A scan gives one record per candidate file, holding either a level or the
 * reason it was refused, with the player's own folder first and other folders after it. The tests
 * also cover the limits on size and number, the hash taken of a file's bytes, the choice of an
 * unused name and the cleaning of names for display. Good levels are copies of the shipped ones,
 * so the results can be compared with the game data.
 */
#include "content/editor/CustomLevels.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "content/GameData.h"
#include "content/JsonReader.h"
#include "content/LevelWriter.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

// Loaded on the first call and shared by the tests after that, which is why it is handed out as
// const.
const GameData& Shipped() {
  static const GameData data = LoadGameData(kShipped);
  return data;
}

// GoogleTest builds a new fixture for each test, so each starts with an empty levels folder in a
// temporary directory of its own.
class Folder : public ::testing::Test {
 protected:
  Folder() { fs::create_directories(own()); }
  fs::path own() const { return dir_.path() / "levels"; }
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before a scan can look for it.
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(own() / name) << text;
  }
  // Counts from 1 as the file names do, so Level(3) is the text behind Shipped().levels[2].
  std::string Level(int n) { return store_test::ReadFile(kShipped / "levels" / Name(n)); }
  // Pads to two digits: 3 gives level03.json and 12 gives level12.json.
  static std::string Name(int n) {
    return (n < 10 ? "level0" : "level") + std::to_string(n) + ".json";
  }

  store_test::TempDir dir_;
};

TEST_F(Folder, EachFileIsReadByTheLoaderAndABrokenOneSaysWhy) {
  // Written before the a- file, so the order checked below comes from sorting and not from the
  // order of writing.
  Put("b-good.json", Level(3));
  Put("a-broken.json", R"({"name": "Oops", "paths": []})");
  Put("c-not-json.json", "{ \"name\": ");
  Put(".hidden.json", Level(1));
  Put("notes.txt", "not a level");
  const CustomLevelFolders folders(own(), {});
  const CustomLevelFolders::Listing listing = folders.Scan(Shipped().enemies);
  ASSERT_EQ(listing.files.size(), 3u) << "hidden files and other files are not levels";
  EXPECT_EQ(listing.files[0].label, "a-broken.json") << "by name";
  EXPECT_FALSE(listing.files[0].level);
  EXPECT_EQ(listing.files[0].error, "a-broken.json: paths should hold 1 to 5 paths, has 0");
  ASSERT_TRUE(listing.files[1].level) << listing.files[1].error;
  EXPECT_EQ(listing.files[1].level->name, Shipped().levels[2].name);
  // A custom level carries the one number set aside for such levels, whichever shipped level it
  // was copied from.
  EXPECT_EQ(listing.files[1].level->number, kCustomLevelNumber);
  EXPECT_TRUE(listing.files[1].error.empty());
  // Only the beginning of the message is held fixed; what follows about the fault in the JSON may
  // vary.
  EXPECT_NE(listing.files[2].error.find("c-not-json.json: is not valid JSON"), std::string::npos)
      << listing.files[2].error;
}

// Another player's file is outside input: only a plain file is read, and at
// most 1 MB of it; a link, a folder or a FIFO under a level's name is named and
// left alone, and the game never waits on it.
TEST_F(Folder, OnlyPlainFilesOfBoundedSizeAreRead) {
  Put("real.json", Level(2));
  fs::create_symlink(own() / "real.json", own() / "link.json");
  fs::create_directory(own() / "folder.json");
  // Nobody ever writes to this pipe, so a plain open for reading would block and the test would
  // hang here instead of failing.
  ASSERT_EQ(::mkfifo((own() / "pipe.json").c_str(), 0644), 0);
  // One byte over the limit. The spaces are not valid JSON either, so the message about size shows
  // that the size is judged before the text is parsed.
  Put("huge.json", std::string(JsonReader::kMaxFileBytes + 1, ' '));
  const CustomLevelFolders::Listing listing = CustomLevelFolders(own(), {}).Scan(Shipped().enemies);
  ASSERT_EQ(listing.files.size(), 5u);
  std::map<std::string, std::string> errors;
  // Keyed by label, so the checks below do not depend on the order of the scan.
  for (const CustomLevelFile& f : listing.files) errors[f.label] = f.level ? "" : f.error;
  EXPECT_EQ(errors["real.json"], "");
  const std::string plain = ": is not a plain file (a link, a folder or a device is never read)";
  EXPECT_EQ(errors["link.json"], "link.json" + plain);
  EXPECT_EQ(errors["folder.json"], "folder.json" + plain);
  EXPECT_EQ(errors["pipe.json"], "pipe.json" + plain);
  EXPECT_EQ(errors["huge.json"], "huge.json: is larger than 1 MB, the most a level file may be");
}

TEST_F(Folder, AFolderIsReadUpToItsLimitAndThePageSaysHowManyMore) {
  // Seven files more than the limit. A file takes up a place whether or not it holds a level, so
  // an empty object will do.
  for (size_t i = 0; i < CustomLevelFolders::kMaxFiles + 7; ++i)
    Put("l" + std::to_string(1000 + i) + ".json", "{}");
  const CustomLevelFolders::Listing listing = CustomLevelFolders(own(), {}).Scan(Shipped().enemies);
  EXPECT_EQ(listing.files.size(), CustomLevelFolders::kMaxFiles);
  EXPECT_EQ(listing.left, 7u);
}

TEST_F(Folder, TheOtherFoldersFollowThePlayersOwnAndAMissingOneListsNothing) {
  Put("mine.json", Level(1));
  const fs::path other = dir_.path() / "other";
  fs::create_directories(other);
  std::ofstream(other / "theirs.json") << Level(5);
  // A missing folder among the others adds nothing and does not stop the rest from being listed.
  const CustomLevelFolders folders(own(), {other, dir_.path() / "missing"});
  const CustomLevelFolders::Listing listing = folders.Scan(Shipped().enemies);
  ASSERT_EQ(listing.files.size(), 2u);
  EXPECT_EQ(listing.files[0].label, "mine.json");
  EXPECT_TRUE(listing.files[0].ownFolder);
  EXPECT_EQ(listing.files[1].label, "theirs.json");
  EXPECT_FALSE(listing.files[1].ownFolder);
  // The player's own folder may be missing too; the listing is then empty.
  EXPECT_TRUE(
      CustomLevelFolders(dir_.path() / "nowhere", {}).Scan(Shipped().enemies).files.empty());
}

// Stars are kept by the bytes: the same bytes under any name are the same
// level, and a byte changed is another level.
TEST_F(Folder, AFilesHashIsItsBytes) {
  Put("a.json", Level(4));
  Put("b.json", Level(4));
  // A space after the JSON leaves the level itself the same and changes only the bytes, which is
  // enough for another hash.
  Put("c.json", Level(4) + " ");
  const auto files = CustomLevelFolders(own(), {}).Scan(Shipped().enemies).files;
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].hash, files[1].hash);
  EXPECT_NE(files[0].hash, files[2].hash);
  EXPECT_EQ(files[0].hash.size(), 16u);
  EXPECT_EQ(files[0].hash, ContentHash(Level(4)));
}

TEST_F(Folder, AFreshNameIsOneNoFileHas) {
  const CustomLevelFolders folders(own(), {});
  // FreshFile only proposes a path and creates nothing, so the name stays free until a file is put
  // there.
  EXPECT_EQ(folders.FreshFile(), own() / "level-1.json");
  Put("level-1.json", "x");
  // An existence check that follows links would call this name free, so the search has to look at
  // the link itself. With 1 and 2 taken the answer is 3.
  fs::create_symlink(own() / "nowhere",
                     own() / "level-2.json");  // a dangling link takes a name too
  EXPECT_EQ(folders.FreshFile(), own() / "level-3.json");
}

TEST_F(Folder, ANameThatIsNoTextIsShownWithoutItsBadBytes) {
  // The two bytes after "caf" are a valid UTF-8 letter and stay. The byte ff is never valid in
  // UTF-8 and 01 is a control character, so each becomes one question mark.
  Put("caf\xc3\xa9-\xff\x01.json", Level(1));
  const auto files = CustomLevelFolders(own(), {}).Scan(Shipped().enemies).files;
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].label, "caf\xc3\xa9-??.json");
  // Only the label is cleaned; the file is still opened by its real name.
  EXPECT_TRUE(files[0].level);
}

}  // namespace
}  // namespace content
