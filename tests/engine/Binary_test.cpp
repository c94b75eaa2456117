#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/ScratchDir.h"

namespace {

// The game binary's own exit codes, as a script runner sees them.
int RunGame(const std::filesystem::path& dir, const std::string& script,
            const std::string& storeFile) {
  const auto path = dir / "script.vhs";
  std::ofstream(path) << script;
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " " + VH_BINARY +
                              " --headless --script " + path.string() + " --store " + storeFile +
                              " > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  // system returns a wait status, not the exit code, so the code has to be extracted.
  return WEXITSTATUS(status);
}

TEST(GameBinary, ScriptOutcomesBecomeExitCodesAndTheStoreIsFlushedOnExit) {
  const testing_support::ScratchDir scratch("vh-binary");
  const std::filesystem::path& dir = scratch.path();
  const auto store = (dir / "p.json").string();
  EXPECT_EQ(RunGame(dir, "store set Money int 77\n", store), 0);
  EXPECT_EQ(RunGame(dir, "expect store Money == 77\n", store), 0) << "saved at exit";
  EXPECT_EQ(RunGame(dir, "expect store Money == 78\n", store), 1);
  EXPECT_EQ(RunGame(dir, "launch rockets\n", store), 2);
}

TEST(GameBinary, ACorruptStoreIsKeptAsideAndTheGameStarts) {
  const testing_support::ScratchDir scratch("vh-binary");
  const std::filesystem::path& dir = scratch.path();
  const auto store = dir / "progress.json";
  std::ofstream(store) << "{ this is not json";
  EXPECT_EQ(RunGame(dir, "expect store Probe == 0\nstore set Probe int 5\n", store.string()), 0);
  int asideCount = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("progress.json.corrupt-")) {
      ++asideCount;
      std::ifstream in(entry.path());
      std::string content((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(content, "{ this is not json");
    }
  EXPECT_EQ(asideCount, 1);
}

// With no display a window would be a game nobody sees, on a whole core, until killed: the game
// says so, points at the ways round it and stops before writing anything. A display that is
// named but cannot be opened ends the same way.
TEST(GameBinary, AWindowWithNoDisplaySaysSoAndStops) {
  const testing_support::ScratchDir scratch("vh-binary");
  const std::filesystem::path& dir = scratch.path();
  const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=" +
                          (dir / "data").string() + " XDG_CACHE_HOME=" + (dir / "data").string() +
                          " SDL_AUDIODRIVER=dummy ";
  const std::string out = (dir / "out.txt").string();
  struct Case {
    const char* name;
    std::string display;
    bool writesNothing;
  };
  for (const Case& c : {Case{"unset", "", true}, Case{"gone", "DISPLAY=:4999 ", false}}) {
    SCOPED_TRACE(c.name);
    const std::string command = env + c.display + VH_BINARY + " --store " +
                                (dir / "p.json").string() + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_NE(said.find("no display to open the window on"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run -a " VH_BINARY), std::string::npos) << said;
    if (c.writesNothing) {
      EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing written";
      EXPECT_FALSE(std::filesystem::exists(dir / "p.json")) << "nothing written";
    }
  }
}

// A bad option is exit code 2 for the game and the time server alike, as their manuals say;
// asking for help is no error.
TEST(GameBinary, BadOptionsExitWithTwoAndHelpWithZero) {
  struct Case {
    std::string command;
    int code;
  };
  const std::string game = VH_BINARY, server = VH_TIMESERVER;
  for (const Case& c :
       {Case{game + " --no-such-option", 2}, Case{game + " --fps 1", 2},
        Case{game + " --size 12", 2}, Case{game + " --help", 0}, Case{server, 2},
        Case{server + " --port 70000 --cert x --key y", 2}, Case{server + " --help", 0}}) {
    const int status = std::system((c.command + " > /dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), c.code) << c.command;
  }
}

}  // namespace
