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

}  // namespace
