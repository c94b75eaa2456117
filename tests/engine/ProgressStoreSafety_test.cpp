// The store's file is handled safely: nothing but a store is ever moved or replaced, nothing
// planted next to it is followed, and a file the game cannot read is left as it is.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/FileIo.h"
#include "engine/store/ProgressStore.h"
#include "tests/engine/StoreTestSupport.h"

namespace {

using engine::ProgressStore;
using store_test::LogCapture;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;
namespace fs = std::filesystem;

// A minimal valid store; the tests recognise it by its value after loading and by its exact text
// when it must stay untouched.
constexpr const char* kStore = "{\"format\": 1, \"ints\": {\"Money\": 700}}\n";

// One thing other than a plain store that can sit at the store's path, with the words the refusal
// must contain.
struct NotAStore {
  const char* what;
  std::function<void(const fs::path&)> plant;
  // The directory is tried under both origins, as neither may lead to it being moved.
  ProgressStore::Origin origin;
  const char* refusal;
};

// A path that is not a regular store file is refused with a message, and nothing of the user's
// is moved, replaced or waited on.
TEST(ProgressStoreSafety, APathThatIsNotAStoreFileIsRefusedAndLeftAlone) {
  using Origin = ProgressStore::Origin;
  const NotAStore cases[] = {
      {"a directory",
       [](const fs::path& f) {
         fs::create_directory(f);
         WriteFile(f / "inside", "kept");
       },
       Origin::Chosen, "is a directory"},
      {"a directory in the game's own place",
       [](const fs::path& f) {
         fs::create_directory(f);
         WriteFile(f / "inside", "kept");
       },
       Origin::GameFile, "is a directory"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, Origin::Chosen,
       "not a regular file"},
      {"a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f); }, Origin::Chosen,
       "symbolic link"},
      {"a link to a store",
       [](const fs::path& f) {
         WriteFile(f.string() + ".real", kStore);
         fs::create_symlink(f.string() + ".real", f);
       },
       Origin::Chosen, "symbolic link"},
      {"a text of the player's", [](const fs::path& f) { WriteFile(f, "Shopping: milk, bread\n"); },
       Origin::Chosen, "is not a progress file"},
      {"another program's JSON",
       [](const fs::path& f) { WriteFile(f, R"({"name": "site", "version": "1.0.0"})"); },
       Origin::Chosen, "is not a progress file"},
      {"a file larger than any store",
       [](const fs::path& f) { WriteFile(f, std::string(ProgressStore::kMaxFileBytes + 1, '{')); },
       Origin::Chosen, "larger than any progress file"},
  };
  for (const NotAStore& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "progress.json";
    c.plant(file);
    const auto before = dir.Names();
    ProgressStore store = ProgressStore::Open(file, c.origin);
    EXPECT_NE(store.refusal().find(c.refusal), std::string::npos) << store.refusal();
    EXPECT_NE(store.refusal().find(file.string()), std::string::npos) << store.refusal();
    store.SetInt("Money", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(dir.Names(), before) << "nothing moved, nothing added";
    if (fs::is_directory(file)) {
      EXPECT_EQ(ReadFile(file / "inside"), "kept");
    }
  }
}

TEST(ProgressStoreSafety, ADamagedStoreNamedByThePlayerIsStillKeptAside) {
  TempDir dir;
  const fs::path file = dir.path() / "mine.json";
  WriteFile(file, "{\"format\": 1, \"ints\": {\"Mon");
  ProgressStore store = ProgressStore::Open(file, ProgressStore::Origin::Chosen);
  EXPECT_TRUE(store.refusal().empty()) << store.refusal();
  ASSERT_EQ(dir.NamesButTheLock().size(), 1u);
  EXPECT_TRUE(dir.NamesButTheLock()[0].starts_with("mine.json.corrupt-"));
}

// Links planted under the names a temporary file could take are never written through.
TEST(ProgressStoreSafety, LinksPlantedNextToTheStoreAreNotFollowed) {
  TempDir dir;
  // A separate directory, so the links lead out of the one the store works in.
  TempDir victimDir;
  const fs::path file = dir.path() / "progress.json";
  const fs::path victim = victimDir.path() / "victim";
  WriteFile(victim, "precious");
  // The name ending in XXXXXX is a mkstemp pattern taken literally. These links must neither
  // receive the data nor make the save fail.
  for (const std::string& name : {file.string() + ".tmp", file.string() + ".tmp-XXXXXX",
                                  file.string() + ".part", file.string() + "~"})
    fs::create_symlink(victim, name);
  ProgressStore store = ProgressStore::Open(file);
  store.SetInt("Money", 9);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_EQ(ProgressStore::Open(file).GetInt("Money"), 9);
  // symlink_status does not follow links, so a link in the store's place would be reported as one.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

TEST(ProgressStoreSafety, SavingNeverReplacesALinkPutInThePlaceOfTheStore) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  // Opened while the path is still free: the link appears only afterwards, so checking at Open is
  // not enough and Save has to look again.
  ProgressStore store = ProgressStore::Open(file);
  const fs::path other = dir.path() / "other";
  WriteFile(other, "other");
  fs::create_symlink(other, file);
  store.SetInt("Money", 9);
  LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(ReadFile(other), "other");
  EXPECT_NE(store.notice().find("could not be saved"), std::string::npos) << store.notice();
}

// The browser build copies its files out whenever the count moves: a refused save must not
// count, a saved one must.
TEST(ProgressStoreSafety, OnlyAStorePutInPlaceCountsAsWritten) {
  TempDir dir;
  ProgressStore good = ProgressStore::Open(dir.path() / "progress.json");
  good.SetInt("Money", 9);
  const uint64_t before = engine::AtomicWritesCompleted();
  ASSERT_TRUE(good.Save());
  EXPECT_EQ(engine::AtomicWritesCompleted(), before + 1);
  const fs::path linked = dir.path() / "linked.json";
  ProgressStore refused = ProgressStore::Open(linked);
  fs::create_symlink(dir.path() / "progress.json", linked);
  refused.SetInt("Money", 1);
  LogCapture log;
  EXPECT_FALSE(refused.Save());
  EXPECT_EQ(engine::AtomicWritesCompleted(), before + 1);
}

TEST(ProgressStoreSafety, TemporariesOfAKilledSaveAreRemovedAtTheNextOpen) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  WriteFile(file, kStore);
  WriteFile(file.string() + ".tmp-a1B2c3", "half a sa");
  WriteFile(dir.path() / "progress.json.tmp-notours", "kept");
  WriteFile(dir.path() / "progress.json.tmp-", "kept");
  ProgressStore store = ProgressStore::Open(file);
  EXPECT_EQ(store.GetInt("Money"), 700);
  EXPECT_FALSE(fs::exists(file.string() + ".tmp-a1B2c3"));
  EXPECT_EQ(dir.NamesButTheLock().size(), 3u);
}

// Run in a child that gives up root, so the file really cannot be opened.
int ReadDeniedChild(const fs::path& file) {
  // Root ignores permission bits, so the child has to become an ordinary user. The group goes
  // first, because after setuid the process may no longer change it.
  if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
  ProgressStore store = ProgressStore::Open(file);
  // Each check has its own exit code, since a failed expectation in the forked child would not be
  // counted in the parent. An unreadable file is not a refusal; it is told through the notice
  // instead.
  if (!store.refusal().empty()) return 11;
  if (!store.Entries().empty()) return 12;
  if (store.notice().find("could not be loaded") == std::string::npos) return 13;
  store.SetInt("Money", 1);
  if (store.Save()) return 14;
  return 0;
}

// An I/O error is not a damaged file: the file stays where it is, untouched, the game plays
// without saving over it, and the player is told.
TEST(ProgressStoreSafety, AStoreThatCannotBeReadIsKeptAndNeverSavedOver) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  WriteFile(file, kStore);
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(file, fs::perms::none);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(ReadDeniedChild(file));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.NamesButTheLock(), std::vector<std::string>{"progress.json"});
  EXPECT_EQ(ReadFile(file), kStore);
}

TEST(ProgressStoreSafety, AFailedSaveIsToldAndASuccessfulOneClearsIt) {
  TempDir dir;
  // Its directory does not exist yet, so saving fails until the test creates it.
  const fs::path file = dir.path() / "sub" / "progress.json";
  ProgressStore store = ProgressStore::Open(file);
  store.SetInt("Money", 1);
  LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.noticeCount(), 1);
  EXPECT_NE(store.notice().find("could not be saved"), std::string::npos);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.noticeCount(), 2) << "each failure is a new notice";
  fs::create_directory(dir.path() / "sub");
  // The failed saves kept the write in memory, so the same store can now save it without a new
  // SetInt.
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.notice().empty());
}

// Two games on one file would each save their own copy over the other's: while one process
// holds the store, another is refused before it touches anything, its unfinished saves
// included; once the first is gone the file opens, and only then are leftovers swept.
TEST(ProgressStoreSafety, AStoreHeldByAnotherProcessIsRefusedAndNothingOfItsIsTouched) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  WriteFile(file, kStore);
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ProgressStore held = ProgressStore::Open(file);
    char byte = held.refusal().empty() ? 'y' : 'n';
    if (::write(ready[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(3);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  // The other game is saving right now.
  const fs::path saving = file.string() + ".tmp-Ab12Cd";
  WriteFile(saving, "half a sa");

  ProgressStore second = ProgressStore::Open(file);
  EXPECT_NE(second.refusal().find("in use by another Vornhold"), std::string::npos)
      << second.refusal();
  EXPECT_NE(second.refusal().find(file.string()), std::string::npos);
  second.SetInt("Money", 1);
  EXPECT_FALSE(second.Save());
  EXPECT_TRUE(fs::exists(saving)) << "another game's save in progress is left alone";
  EXPECT_EQ(ReadFile(file), kStore);

  ASSERT_EQ(::write(release[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ProgressStore after = ProgressStore::Open(file);
  EXPECT_TRUE(after.refusal().empty()) << after.refusal();
  EXPECT_EQ(after.GetInt("Money"), 700);
  EXPECT_FALSE(fs::exists(saving)) << "a leftover of a game that is gone";
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

// A save point reached with nothing changed leaves the file as it is, not even rewritten with
// the same bytes.
TEST(ProgressStoreSafety, AStoreThatDidNotChangeIsNotRewritten) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  WriteFile(file, kStore);
  const auto inode = [&file] {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
  };
  const auto before = inode();
  ProgressStore store = ProgressStore::Open(file);
  store.SetInt("Money", 700);  // the value it holds
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(ReadFile(file), kStore);
  store.SetInt("Money", 701);
  EXPECT_TRUE(store.Save());
  EXPECT_NE(inode(), before);
  EXPECT_EQ(ProgressStore::Open(file).GetInt("Money"), 701);
}

// The loader refuses a file over its limit (and sets it aside, progress gone), so a save that
// would write one keeps the last file instead and tells the player.
TEST(ProgressStoreSafety, ASaveTheLoaderWouldRefuseKeepsTheLastFileAndIsTold) {
  TempDir dir;
  const fs::path file = dir.path() / "progress.json";
  WriteFile(file, kStore);
  ProgressStore store = ProgressStore::Open(file);
  // Escaped, a control character takes six bytes: the text grows past the limit though the
  // string does not reach it.
  store.SetString("Note", std::string(ProgressStore::kMaxFileBytes / 6 + 1, '\x01'));
  LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_NE(store.notice().find("could not be saved: the file would exceed 4 MB"),
            std::string::npos)
      << store.notice();
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(ReadFile(file), kStore);
  EXPECT_EQ(dir.NamesButTheLock(), std::vector<std::string>{"progress.json"});

  store.SetString("Note", std::string(ProgressStore::kMaxFileBytes - 200, 'n'));
  EXPECT_TRUE(store.Save()) << "just under the limit is written";
  EXPECT_EQ(ProgressStore::Open(file).GetString("Note").size(), ProgressStore::kMaxFileBytes - 200);
}

}  // namespace
