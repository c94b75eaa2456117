// Files a player or a stranger can put in front of the loaders: each is refused with a message
// naming the file and what is wrong, never with a crash, a hang or an uncaught exception.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/DataError.h"
#include "content/GameData.h"
#include "content/TowerCatalogLoader.h"
#include "engine/store/ProgressStore.h"
#include "platform/Settings.h"
#include "tests/engine/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using store_test::ReadFile;
using store_test::TempDir;
using store_test::WriteFile;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

// Nested(3) gives "[[[]]]": balanced brackets, so depth is the only thing wrong with it.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// The shipped data in a scratch directory, with one file replaced.
class Data {
 public:
  // Each instance copies the whole directory afresh, so what one case plants cannot reach the
  // next.
  Data() { fs::copy(kShipped, dir_.path(), fs::copy_options::recursive); }
  fs::path path(const std::string& relative) const { return dir_.path() / relative; }
  const fs::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// Runs every loader the game runs at start-up and returns the message that stopped it.
std::string LoadError(const Data& data) {
  // Only DataError is caught. Any other exception escapes and fails the test, and an empty result
  // means that both loaders accepted the data.
  try {
    content::LoadGameData(data.root());
    content::LoadTowerCatalog(data.path("towers.json"));
  } catch (const content::DataError& e) {
    return e.what();
  }
  return "";
}

std::string SettingsError(const fs::path& file) {
  try {
    vornhold::platform::LoadSettings(file);
  } catch (const vornhold::platform::SettingsError& e) {
    return e.what();
  }
  return "";
}

struct Hostile {
  const char* what;
  std::function<void(const fs::path&)> plant;
  const char* message;  // found in the error after the file name
};

const Hostile kHostile[] = {
    {"nested 65,000 deep", [](const fs::path& f) { WriteFile(f, Nested(65000)); },
     "line 1, column 65: nested deeper than 64 levels"},
    {"nested deep inside a field",
     [](const fs::path& f) { WriteFile(f, "{\n  \"name\": " + Nested(100) + "}"); },
     "line 2, column 74: nested deeper than 64 levels"},
    {"a number no double holds", [](const fs::path& f) { WriteFile(f, "{\"name\": 1e309}"); },
     "number overflow"},
    {"a directory",
     [](const fs::path& f) {
       fs::remove(f);
       fs::create_directory(f);
     },
     "is not a regular file"},
    {"a FIFO",
     [](const fs::path& f) {
       fs::remove(f);
       ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
     },
     "is not a regular file"},
    {"larger than a data file may be",
     [](const fs::path& f) { WriteFile(f, "{\"name\": \"" + std::string(2 << 20, 'x') + "\"}"); },
     "larger than 1 MB"},
    // The parser keeps the last of two; whichever the author meant, one is silently lost.
    {"a field given twice",
     [](const fs::path& f) { WriteFile(f, R"({"name": "a", "waves": [], "name": "b"})"); },
     "name is given twice (a field may stand once in an object)"},
    {"a field given twice deep inside",
     [](const fs::path& f) {
       WriteFile(f, R"({"waves": [{"maxEnemies": [1]}, {"a": [1, {}], "maxEnemies": 2,)"
                    R"( "maxEnemies": 3}]})");
     },
     "waves[1].maxEnemies is given twice"},
    {"a huge broken token",
     [](const fs::path& f) { WriteFile(f, "{\"name\": \"" + std::string(500000, 'x')); },
     "not valid JSON"},
};

TEST(HostileDataFiles, EveryLoaderNamesTheFileAndWhatIsWrong) {
  // Three files against seven contents make 21 cases; towers.json is read by the second loader, so
  // the first must succeed before its error can show.
  for (const char* file : {"levels/level02.json", "enemies.json", "towers.json"}) {
    for (const Hostile& c : kHostile) {
      SCOPED_TRACE(std::string(file) + ": " + c.what);
      Data data;
      c.plant(data.path(file));
      const std::string message = LoadError(data);
      EXPECT_TRUE(message.starts_with(data.path(file).string() + ": ")) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_LT(message.size(), 400u) << "a message quotes a bounded prefix only";
    }
  }
}

TEST(HostileDataFiles, SettingsNameTheFileAndWhatIsWrong) {
  // The same table serves the settings loader, which must therefore word these refusals like the
  // data loaders do.
  for (const Hostile& c : kHostile) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "settings.json";
    WriteFile(file, "{}");
    c.plant(file);
    const std::string message = SettingsError(file);
    EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_LT(message.size(), 400u);
  }
}

TEST(HostileDataFiles, ALevelNumberTooLongForAnIntIsOutOfSequence) {
  Data data;
  // 99999999999 is beyond the 32-bit maximum of 2147483647, so the number in the name must be
  // refused without wrapping round to some valid level.
  WriteFile(data.path("levels/level99999999999.json"), "{}");
  const std::string message = LoadError(data);
  EXPECT_NE(message.find("level99999999999.json: is out of sequence"), std::string::npos)
      << message;
}

// The store is the player's: a hostile one is kept aside and the game starts fresh, and the
// next launch starts cleanly instead of meeting it again.
TEST(HostileStore, IsKeptAsideAndTheNextLaunchIsClean) {
  const std::string contents[] = {
      std::string(70000, '[') + std::string(70000, ']'),
      "{\"format\": 1, \"ints\": " + std::string(70000, '[') + "}",
      R"({"format": 1, "floats": {"StarIce": 1e39}})",
      R"({"format": 1, "ints": {"Money": 1e309}})",
      "{\"format\": 1, \"strings\": {\"" + std::string(1 << 20, 'k') + "\": 5}}",
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(content.substr(0, 40));
    TempDir dir;
    const fs::path file = dir.path() / "progress.json";
    WriteFile(file, content);
    store_test::LogCapture log;
    engine::ProgressStore store = engine::ProgressStore::Open(file);
    EXPECT_TRUE(store.refusal().empty()) << store.refusal();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(dir.NamesButTheLock().size(), 1u);
    EXPECT_EQ(ReadFile(dir.path() / dir.NamesButTheLock()[0]), content);
    EXPECT_LT(log.text().size(), 2000u) << "the log quotes a bounded prefix only";
    store.SetInt("Money", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(engine::ProgressStore::Open(file).GetInt("Money"), 5);
  }
}

}  // namespace
