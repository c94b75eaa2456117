/*
 * Checks where the user directories are found by changing environment variables around each
 * lookup. One test takes three lookups through four settings of their XDG variables, with HOME
 * pointing into a fresh temporary folder; the other checks the store's path. EnvRestorer objects
 * are made before the variables change and put them back on leaving, even when a test stops early.
 */
#include "engine/store/DataDir.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/StoreTestSupport.h"

namespace {

using store_test::TempDir;
namespace fs = std::filesystem;

// Puts an environment variable back as it was, set or unset.
class EnvRestorer {
 public:
  explicit EnvRestorer(const char* name) : name_(name) {
    // The value is copied because a later setenv may invalidate the pointer getenv returned. The
    // name is kept as a pointer only, so the text it points to must outlive this object.
    if (const char* value = std::getenv(name)) old_ = value;
  }
  // A copy would restore the same variable twice.
  EnvRestorer(const EnvRestorer&) = delete;
  EnvRestorer& operator=(const EnvRestorer&) = delete;
  ~EnvRestorer() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct DirCase {
  const char* name;
  std::optional<std::string> xdgValue;  // nullopt: unset; relative values are taken as given
  bool expectXdg;
};

// Each user directory, its variable, where it falls back to under $HOME, and whether the
// lookup makes it (only the data folder: every run writes its log there).
struct UserDir {
  const char* variable;
  const char* homeFallback;
  fs::path (*lookup)();
  bool created;
};

TEST(DataDirTest, EachUserDirectoryPrefersAnAbsoluteXdgVariableAndFallsBackToHome) {
  EnvRestorer restoreHome("HOME");
  const std::vector<UserDir> dirs = {
      {"XDG_DATA_HOME", ".local/share", &engine::DataDirectory, true},
      {"XDG_CONFIG_HOME", ".config", &engine::ConfigDirectory, false},
      {"XDG_CACHE_HOME", ".cache", &engine::CacheDirectory, false},
  };
  const std::vector<DirCase> cases = {
      {"absolute", std::string("xdg"), true},
      {"unset", std::nullopt, false},
      {"empty", std::string(""), false},
      {"relative (invalid)", std::string("relative/data"), false},
  };
  for (const UserDir& d : dirs) {
    EnvRestorer restoreXdg(d.variable);
    for (const DirCase& c : cases) {
      SCOPED_TRACE(std::string(d.variable) + " " + c.name);
      TempDir root;
      const fs::path home = root.path() / "home";
      ::setenv("HOME", home.c_str(), 1);
      fs::path xdg;
      if (!c.xdgValue) {
        ::unsetenv(d.variable);
      } else if (c.expectXdg) {
        // The case holds only a folder name, since the temporary root is not known when the table
        // is built; joined to the root it becomes an absolute path.
        xdg = root.path() / *c.xdgValue;
        ::setenv(d.variable, xdg.c_str(), 1);
      } else {
        ::setenv(d.variable, c.xdgValue->c_str(), 1);
      }
      const fs::path expected = c.expectXdg ? xdg / "vornhold" : home / d.homeFallback / "vornhold";
      EXPECT_EQ(d.lookup(), expected);
      // Comes after the lookup, which is what makes the data folder. The root is new for each
      // case, so a folder from an earlier case cannot pass for it.
      EXPECT_EQ(fs::is_directory(expected), d.created);
      if (!d.created) {
        EXPECT_FALSE(fs::exists(expected.parent_path()));
      }
    }
  }
}

TEST(DataDirTest, TheStoreLivesInTheDataDirectory) {
  EnvRestorer restoreXdg("XDG_DATA_HOME");
  TempDir root;
  ::setenv("XDG_DATA_HOME", root.path().c_str(), 1);
  EXPECT_EQ(engine::DefaultStorePath(), root.path() / "vornhold" / "progress.json");
}

}  // namespace
