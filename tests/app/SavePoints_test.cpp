// A won level and a terminated game reach the disk: the game binary is played by the pointer
// from an empty store, then killed, and the file alone is read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/GameScript.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game running a script in the background, killed by the test.
class Game {
 public:
  Game(const fs::path& dir, const std::string& script) : store_(dir / "progress.json") {
    const fs::path path = dir / "script.vhs";
    std::ofstream(path) << script;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      const std::string log = (dir / "out.txt").string();
      if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr))
        ::_exit(126);
      ::execl(VH_BINARY, VH_BINARY, "--headless", "--script", path.c_str(), "--store",
              store_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Game() {
    if (pid_ > 0) Stop(SIGKILL);
  }
  // Waits up to a minute for `ready` to hold.
  bool WaitFor(const std::function<bool()>& ready) {
    for (int i = 0; i < 600; ++i) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  int Stop(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  nlohmann::json Store() const {
    return nlohmann::json::parse(Read(store_), nullptr, /*allow_exceptions=*/false);
  }

 private:
  fs::path store_;
  pid_t pid_ = -1;
};

// A new player's road into level 1, by clicks and drags: three towers on the bends.
const std::string kIntoLevelOne =
    "wait 1\n" + testing_support::TitleToLoadout(1) + testing_support::kPlayLevel + R"(
drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
)";

// The rest of the win, and then the player stays on the victory panel: no flush point of the
// menu is reached before the kill.
constexpr const char* kWinLevelOne = R"(
wait 25
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait 15
drag Control_PlayGame.Gun_play[0] Control.towerUI[2]
wait 15
tap Control.tower[4]
click Control.btn_Uplevel
wait 15
tap Control.tower[9]
click Control.btn_Uplevel
wait 20
tap Control.tower[1]
click Control.btn_Uplevel
wait 20
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait 70
expect active SpawnEnemy.panel_Victory true
wait 86400
)";

int IntAt(const nlohmann::json& store, const char* key) {
  return store.is_object() && store["ints"].contains(key) ? store["ints"][key].get<int>() : 0;
}

TEST(SavePoints, AWinIsOnDiskBeforeFinishIsPressed) {
  const testing_support::ScratchDir scratch("vh-save");
  const fs::path& dir = scratch.path();
  Game game(dir, kIntoLevelOne + kWinLevelOne);
  ASSERT_TRUE(game.WaitFor([&] { return IntAt(game.Store(), "StarLevel_0") == 1; }))
      << Read(dir / "out.txt");
  game.Stop(SIGKILL);
  const nlohmann::json store = game.Store();
  EXPECT_EQ(IntAt(store, "CountLevelPass"), 1) << "the unlock";
  EXPECT_EQ(IntAt(store, "WinEasy"), 1);
  EXPECT_GT(IntAt(store, "Money"), 500) << "the coins";
}

// A terminal closed (SIGHUP), Ctrl+C or Ctrl+\\ (SIGINT, SIGQUIT) and a SIGTERM each close the game
// as a normal close does: the store is flushed, and the exit code tells the signal.
TEST(SavePoints, EachSignalThatEndsTheGameClosesItAsANormalCloseDoes) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    const testing_support::ScratchDir scratch("vh-save");
    const fs::path& dir = scratch.path();
    const fs::path marker = dir / "in-battle.png";
    Game game(dir, kIntoLevelOne + "wait 10\nscreenshot " + marker.string() + "\nwait 86400\n");
    ASSERT_TRUE(game.WaitFor([&] { return fs::exists(marker); })) << Read(dir / "out.txt");
    const int status = game.Stop(signal);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, without a save";
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    // The first wave was released in the battle; no flush point writes that counter.
    EXPECT_GE(IntAt(game.Store(), "WavesPass"), 1) << Read(dir / "progress.json");
  }
}

// A store that cannot be written (here: its folder is missing) is told to the player on the
// title, where the first-run save fails, and again when a later save fails.
TEST(SavePoints, AFailedSaveIsToldToThePlayer) {
  const testing_support::ScratchDir scratch("vh-save");
  const fs::path& dir = scratch.path();
  const fs::path script = dir / "script.vhs";
  std::ofstream(script) << R"(
frames 2
expect active /NextSceneCanvas/StoreNotice true
expect text /NextSceneCanvas/StoreNotice/Message == "Your progress could not be saved: No such file or directory"
wait 6.5
expect active /NextSceneCanvas/StoreNotice false
)" + testing_support::TitleToLoadout(1) +
                               R"(
click PickGun.btn_Play
frames 2
expect active /NextSceneCanvas/StoreNotice true
)";
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " SDL_AUDIODRIVER=dummy " +
                              VH_BINARY + " --headless --script " + script.string() + " --store " +
                              (dir / "missing" / "progress.json").string() + " > " +
                              (dir / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << Read(dir / "out.txt");
}

// A second game started on the same progress file while the first plays would save its stale
// copy over the first one's win when it closes (and its start-up sweep could take the first
// one's unfinished save): it is refused with a message before it touches anything.
TEST(SavePoints, ASecondGameOnTheSameStoreIsRefusedAndTheFirstOnesWinStays) {
  const testing_support::ScratchDir scratch("vh-save");
  const fs::path& dir = scratch.path();
  Game first(dir, kIntoLevelOne + kWinLevelOne);
  ASSERT_TRUE(first.WaitFor([&] { return IntAt(first.Store(), "StarLevel_0") == 1; }))
      << Read(dir / "out.txt");
  const std::string won = Read(dir / "progress.json");
  const fs::path saving = dir / "progress.json.tmp-Zz9Yy8";
  std::ofstream(saving) << "the first game's save in progress";
  std::ofstream(dir / "idle.vhs") << "wait 1\nclick StartGame.btn_Start\nwait 2\n";
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " SDL_AUDIODRIVER=dummy " +
                              VH_BINARY + " --headless --script " + (dir / "idle.vhs").string() +
                              " --store " + (dir / "progress.json").string() + " > " +
                              (dir / "second.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(Read(dir / "second.txt").find("in use by another Vornhold that is running"),
            std::string::npos)
      << Read(dir / "second.txt");
  EXPECT_EQ(Read(dir / "progress.json"), won);
  EXPECT_TRUE(fs::exists(saving));
  fs::remove(saving);
  first.Stop(SIGTERM);
  EXPECT_EQ(IntAt(first.Store(), "StarLevel_0"), 1);
  EXPECT_EQ(IntAt(first.Store(), "CountLevelPass"), 1);
}

}  // namespace
