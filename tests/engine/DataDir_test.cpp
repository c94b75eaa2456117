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
    if (const char* value = std::getenv(name)) old_ = value;
  }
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
  std::optional<std::string> xdgDataHome;  // nullopt: unset; relative values are taken as given
  bool expectXdg;
};

TEST(DataDirTest, PrefersAnAbsoluteXdgDataHomeAndFallsBackToHome) {
  EnvRestorer restoreXdg("XDG_DATA_HOME");
  EnvRestorer restoreHome("HOME");
  const std::vector<DirCase> cases = {
      {"absolute XDG_DATA_HOME", std::string("xdg"), true},
      {"unset", std::nullopt, false},
      {"empty", std::string(""), false},
      {"relative (invalid)", std::string("relative/data"), false},
  };
  for (const DirCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir root;
    const fs::path home = root.path() / "home";
    ::setenv("HOME", home.c_str(), 1);
    fs::path xdg;
    if (!c.xdgDataHome) {
      ::unsetenv("XDG_DATA_HOME");
    } else if (c.expectXdg) {
      xdg = root.path() / *c.xdgDataHome;
      ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    } else {
      ::setenv("XDG_DATA_HOME", c.xdgDataHome->c_str(), 1);
    }
    const fs::path expected =
        c.expectXdg ? xdg / "vornhold" : home / ".local" / "share" / "vornhold";
    EXPECT_EQ(engine::DataDirectory(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(engine::DefaultStorePath(), expected / "progress.json");
  }
}

}  // namespace
