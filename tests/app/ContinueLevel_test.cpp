// A level survives a killed game: level 1 is played from an empty store by clicks and drags,
// the game is killed with SIGKILL at a moment of the level, and the next launch continues it
// from its title. The level then stands as an uninterrupted run of the same input stood at that
// frame, and it ends with the same outcome.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/journal/JournalFormat.h"
#include "tests/support/Files.h"
#include "tests/support/GameScript.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// A player's folder that outlives each launch of the game.
class Player {
 public:
  explicit Player(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info->name();
    for (char& c : test)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() /
           ("vh-continue-" + test + "-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Player() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }
  fs::path store() const { return dir_ / "progress.json"; }
  fs::path journal() const { return dir_ / "progress.journal"; }

  // One launch running `script` to its end: exit code, and what it printed.
  // `language`: the LANGUAGE it is started with, English when empty.
  int Run(const std::string& script, std::string* output = nullptr,
          const std::string& language = {}) const {
    const fs::path path = dir_ / "script.vhs";
    std::ofstream(path) << script;
    const std::string command = "LANGUAGE=" + (language.empty() ? "en" : language) +
                                " XDG_DATA_HOME=" + dir_.string() +
                                " SDL_AUDIODRIVER=dummy " VH_BINARY " --headless --script " +
                                path.string() + " --store " + store().string() + " > " +
                                (dir_ / "out.txt").string() + " 2> " + (dir_ / "err.txt").string();
    const int status = std::system(command.c_str());
    if (output) *output = ReadFile(dir_ / "out.txt");
    return WEXITSTATUS(status);
  }

  // A launch killed with SIGKILL once it has printed `marker` (while it sleeps after it).
  bool RunKilled(const std::string& script, const std::string& marker) const {
    const fs::path path = dir_ / "script.vhs";
    std::ofstream(path) << script;
    const fs::path out = dir_ / "killed-out.txt";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::setenv("LANGUAGE", "en", 1);
      if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(out.c_str(), "a", stderr))
        ::_exit(126);
      ::execl(VH_BINARY, VH_BINARY, "--headless", "--script", path.c_str(), "--store",
              store().c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      seen = ReadFile(out).find(marker) != std::string::npos;
      if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;  // it ended by itself
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return seen && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The outcome line of the one replay kept.
  nlohmann::json ReplayOutcome() const {
    for (const auto& entry : fs::directory_iterator(dir_ / "replays")) {
      std::istringstream lines(ReadFile(entry.path()));
      std::string line;
      while (std::getline(lines, line))
        if (line.starts_with("O ")) {
          const size_t json = line.find('{');
          return nlohmann::json::parse(line.substr(json, line.rfind('\t') - json));
        }
    }
    return nullptr;
  }

  fs::path Replay() const {
    for (const auto& entry : fs::directory_iterator(dir_ / "replays")) return entry.path();
    return {};
  }

 private:
  fs::path dir_;
};

// Level 1 at Easy as a new player wins it, with its moments marked: a line "@name" stands where
// the game may be killed, right after the wait that brings it there. Every wait is on the clock
// (wait until), so a run continued from a killed one keeps in step with an uninterrupted one.
// From an empty store to level 1 at Easy by clicks, as a new player goes: the title, the map, the
// grade, Play.
const std::string kToLevelOne =
    "wait 1\n" + testing_support::TitleToLoadout(1) + testing_support::kPlayLevel;

const std::string kRoad = kToLevelOne + R"(drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
drag Control_PlayGame.Gun_play[0] Control.towerUI[9]
drag Control_PlayGame.Gun_play[0] Control.towerUI[1]
wait until 9
@countdown
wait until 24
@midwave
wait until 31
drag Control_PlayGame.Gun_play[0] Control.towerUI[5]
wait until 46
press Control_PlayGame.Gun_play[0]
move Control.towerUI[6] 6
wait until 47.5
@drag
move Control.towerUI[2] 6
release
wait until 62
drag Control_PlayGame.Gun_play[0] Control.towerUI[6]
wait until 77
drag Control_PlayGame.Gun_play[0] Control.towerUI[3]
wait until 97
drag Control_PlayGame.Gun_play[0] Control.towerUI[7]
wait until 117
drag Control_PlayGame.Gun_play[0] Control.towerUI[8]
wait until 190
expect active SpawnEnemy.panel_Victory true
wait 1.6
click Victory.btn_Finish
wait 2.1
expect field GameManagerBehavior.scenesValue == 0
)";

struct Road {
  std::string whole;          // played without a stop
  std::string untilKill;      // up to the moment, then a word and a long sleep
  std::string afterContinue;  // from the wait that led to the moment on
};

Road Split(const std::string& moment) {
  Road road;
  std::istringstream lines(kRoad);
  std::string line, lastWait;
  bool after = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("@")) {
      if (line == "@" + moment) {
        road.untilKill += "echo kill me now\nsleep 600\n";
        road.afterContinue = lastWait + "\n";
        after = true;
      }
      continue;
    }
    if (line.starts_with("wait until")) lastWait = line;
    road.whole += line + "\n";
    if (after) {
      road.afterContinue += line + "\n";
    } else {
      road.untilKill += line + "\n";
    }
  }
  return road;
}

// The first place two dumps differ, as a path into them; empty when they do not.
std::string FirstDifference(const nlohmann::json& a, const nlohmann::json& b,
                            const std::string& at) {
  if (a.type() != b.type())
    return at + " (" + a.dump().substr(0, 80) + " / " + b.dump().substr(0, 80) + ")";
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) return at + "." + it.key() + " (only in the first)";
      const std::string d = FirstDifference(it.value(), b[it.key()], at + "." + it.key());
      if (!d.empty()) return d;
    }
    for (auto it = b.begin(); it != b.end(); ++it)
      if (!a.contains(it.key())) return at + "." + it.key() + " (only in the second)";
    return {};
  }
  if (a.is_array()) {
    if (a.size() != b.size())
      return at + " (" + std::to_string(a.size()) + " / " + std::to_string(b.size()) + " entries)";
    for (size_t i = 0; i < a.size(); ++i) {
      const std::string d = FirstDifference(a[i], b[i], at + "[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
    return {};
  }
  return a == b ? std::string() : at + " (" + a.dump() + " / " + b.dump() + ")";
}

// What a continued level must match: the level's scene, the store and the clock. The scene kept
// across loads holds what the title of the run that continued it did (the gates' animation, the
// time server's asking), which no battle reads.
nlohmann::json Battle(const nlohmann::json& dump) {
  return {{"store", dump["store"]}, {"time", dump["time"]}, {"level", dump["scenes"][0]}};
}

class ContinueLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(ContinueLevel, AKilledLevelGoesOnWhereItsJournalEndsAndEndsAsItWouldHave) {
  const Road road = Split(GetParam());
  ASSERT_FALSE(road.afterContinue.empty());

  Player killed("killed");
  ASSERT_TRUE(killed.RunKilled(road.untilKill, "kill me now"))
      << ReadFile(killed.dir() / "killed-out.txt");
  ASSERT_TRUE(fs::exists(killed.journal()));
  std::string continued;
  ASSERT_EQ(killed.Run("wait 1.2\n"
                       "expect text ContinueLevel.text_Continue == \"Continue level 1\"\n"
                       "click ContinueLevel.btn_Continue\n"
                       "expect field GameManagerBehavior.scenesValue == 1\n"
                       "dump\n" +
                           road.afterContinue,
                       &continued),
            0)
      << ReadFile(killed.dir() / "err.txt") << ReadFile(killed.dir() / "script.vhs");
  const nlohmann::json atContinue =
      nlohmann::json::parse(continued.substr(0, continued.find("\n}\n") + 2));
  const long long frame = atContinue["time"]["frameCount"];
  EXPECT_EQ(atContinue["scenes"][0]["name"], "Level01");

  Player whole("whole");
  std::string reference;
  ASSERT_EQ(whole.Run("dump at " + std::to_string(frame) + "\n" + road.whole, &reference), 0)
      << ReadFile(whole.dir() / "err.txt");
  const nlohmann::json atFrame =
      nlohmann::json::parse(reference.substr(0, reference.find("\n}\n") + 2));
  ASSERT_EQ(atFrame["time"]["frameCount"], frame);
  EXPECT_EQ(FirstDifference(Battle(atContinue), Battle(atFrame), "dump"), "")
      << "continued at frame " << frame;

  const nlohmann::json outcome = killed.ReplayOutcome();
  ASSERT_TRUE(outcome.is_object());
  EXPECT_EQ(outcome["result"], "won");
  EXPECT_EQ(outcome, whole.ReplayOutcome());

  // The journal went on where it was cut: the continued level is one replay from its start.
  const std::string command = "XDG_DATA_HOME=" + killed.dir().string() +
                              " " VH_BINARY " --headless --replay " + killed.Replay().string() +
                              " > /dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, ContinueLevel, ::testing::Values("countdown", "midwave", "drag"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace

namespace {

// The road into level 1 and some seconds of it, then the script ends: the game closes normally
// with the level unfinished.
const std::string kIntoLevel = kToLevelOne + R"(drag Control_PlayGame.Gun_play[0] Control.towerUI[4]
wait 12
)";

const char* kTitle = "wait 1.2\n";

TEST(TitleOffer, ALevelClosedUnfinishedIsOfferedUntilItIsDiscarded) {
  Player player("discard");
  ASSERT_EQ(player.Run(kIntoLevel), 0);
  ASSERT_TRUE(fs::exists(player.journal()));
  EXPECT_EQ(player.Run(std::string(kTitle) +
                       "expect active ContinueLevel.panel_Continue true\n"
                       "expect text ContinueLevel.text_Continue == \"Continue level 1\"\n"
                       "click ContinueLevel.btn_Discard\n"
                       "expect active ContinueLevel.panel_Continue false\n"
                       "expect active ContinueLevel.text_Notice false\n"),
            0)
      << ReadFile(player.dir() / "err.txt");
  EXPECT_FALSE(fs::exists(player.journal()));
  EXPECT_EQ(player.Run(std::string(kTitle) + "expect active ContinueLevel.panel_Continue false\n"),
            0);
}

TEST(TitleOffer, ALevelLeftByTheMenuIsNotOffered) {
  Player player("exit");
  ASSERT_EQ(player.Run(std::string(kIntoLevel) +
                       "key escape\nwait 0.6\nclick Menu_Ingame.btn_Exit\nwait 2.1\n"
                       "expect field GameManagerBehavior.scenesValue == 0\n"),
            0)
      << ReadFile(player.dir() / "err.txt");
  EXPECT_FALSE(fs::exists(player.journal()));
  EXPECT_FALSE(fs::exists(player.dir() / "replays"));
}

// A journal that cannot be played as it was is never half-played: the title says why, and the
// file is kept aside.
TEST(TitleOffer, AJournalOfAnotherBuildOrOtherDataIsKeptAsideAndTheTitleSaysWhy) {
  struct Case {
    const char* field;
    const char* value;
    const char* message;
  };
  for (const Case& c : {Case{"version", "0.0.1",
                             "progress.journal was recorded by Vornhold 0.0.1; this is Vornhold "},
                        Case{"data", "0123456789abcdef",
                             "progress.journal was recorded with other game data "
                             "(0123456789abcdef; this game's is "}}) {
    Player player(c.field);
    ASSERT_EQ(player.Run(kIntoLevel), 0);
    const std::string text = ReadFile(player.journal());
    const size_t end = text.find('\n');
    const std::string line = text.substr(0, end);
    nlohmann::json header = nlohmann::json::parse(line.substr(2, line.rfind('\t') - 2));
    header[c.field] = c.value;
    std::ofstream(player.journal(), std::ios::binary)
        << engine::journal::HeaderLine(header) + text.substr(end + 1);
    std::string out;
    EXPECT_EQ(player.Run(std::string(kTitle) + "expect active ContinueLevel.panel_Continue false\n"
                                               "expect active ContinueLevel.text_Notice true\n"
                                               "dump\n",
                         &out),
              0)
        << c.field << ": " << ReadFile(player.dir() / "err.txt");
    EXPECT_NE(out.find(c.message), std::string::npos) << c.field;
    EXPECT_NE(out.find("it was kept as progress.journal.kept-"), std::string::npos) << c.field;
    EXPECT_FALSE(fs::exists(player.journal())) << c.field;
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(player.dir()))
      kept = kept || entry.path().filename().string().starts_with("progress.journal.kept-");
    EXPECT_TRUE(kept) << c.field;
  }
}

// Continuing puts the store back as the level had it: progress made on the title since would be
// undone, so the level is no longer continued once the store has changed.
TEST(TitleOffer, AStoreChangedSinceTheLevelWasLeftRefusesToContinue) {
  Player player("changed");
  ASSERT_EQ(player.Run(kIntoLevel), 0);
  EXPECT_EQ(player.Run(std::string(kTitle) + "click StartGame.btn_Setting\nwait 0.6\n"
                                             "click MainSetting.btn_MusicOn\n"
                                             "expect store Music == 0\n"
                                             "click MainSetting.btn_Back\nwait 0.6\n"
                                             "click ContinueLevel.btn_Continue\n"
                                             "frames 2\n"
                                             "expect field GameManagerBehavior.scenesValue == 0\n"
                                             "expect active ContinueLevel.panel_Continue false\n"
                                             "expect active ContinueLevel.text_Notice true\n"
                                             "expect store Music == 0\n"),
            0)
      << ReadFile(player.dir() / "err.txt");
  EXPECT_FALSE(fs::exists(player.journal()));
}

}  // namespace

namespace {

// A replay watched from the level map, as a player opens it: the level won, then REPLAYS on the
// map's grade chooser, WATCH, the controls; the player's own progress is the same afterwards.
TEST(WatchReplay, FromTheMapAReplayPlaysOnItsOwnStoreAndTheMapComesBack) {
  Player player("watch");
  std::string road = Split("countdown").whole;
  ASSERT_EQ(player.Run(road), 0) << ReadFile(player.dir() / "err.txt");
  EXPECT_EQ(player.Run(std::string(kTitle) +
                       "expect store VictoryTimes == 1\n"
                       "click StartGame.btn_Start\nwait 1.1\n"
                       "click SelectLevel.btn_Level[0]\nwait 0.6\n"
                       "click ReplayList.btn_Replays\nwait 0.6\n"
                       "expect text ReplayList.text_Title == \"LEVEL 1 REPLAYS\"\n"
                       "expect text ReplayRow.text_Result == \"WON\"\n"
                       "expect text ReplayRow.text_Grade == \"EASY\"\n"
                       "expect text ReplayRow.text_Score == \"SCORE 1253\"\n"
                       "click ReplayRow.btn_Watch\n"
                       "expect field GameManagerBehavior.scenesValue == 1\n"
                       "expect field ReplayControls.speed == 1\n"
                       "click ReplayControls.btn_Speed4\n"
                       "expect field ReplayControls.speed == 4\n"
                       "wait 10\n"
                       "expect field GameManagerBehavior.MONEY == 10\n"
                       // The player's clicks reach the controls only: the game's own pause
                       // button, under none of them, is not pressed.
                       "click Control_PlayGame.btn_pause\n"
                       "expect dump time.timeScale == 1\n"
                       "click ReplayControls.btn_Pause\n"
                       "expect field ReplayControls.paused == true\n"
                       "expect text ReplayControls.btn_Pause == \"PLAY\"\n"
                       "click ReplayControls.btn_Pause\n"
                       "expect field ReplayControls.paused == false\n"
                       // It plays to its end, the Finish of the replay leaves the level, and
                       // the map's own scene comes back on the player's store.
                       "wait 200\n"
                       "expect field GameManagerBehavior.scenesValue == 0\n"
                       "expect store VictoryTimes == 1\n"
                       "expect store WinEasy == 1\n"),
            0)
      << ReadFile(player.dir() / "err.txt");
  // Watching keeps nothing and leaves nothing to continue.
  EXPECT_FALSE(fs::exists(player.journal()));
  EXPECT_EQ(std::distance(fs::directory_iterator(player.dir() / "replays"), {}), 1);
}

// The offer on the title, the replays list and a replay's controls in the player's language:
// the catalogue's words, inside their boxes.
TEST(WatchReplay, TheOfferTheListAndTheControlsSpeakThePlayersLanguage) {
  struct Words {
    const char* language;
    const char* continueLevel;
    const char* won;
  };
  for (const Words& w : {Words{"de", "Level 1 fortsetzen", "GEWONNEN"},
                         Words{"ru", "Продолжить уровень 1", "ПОБЕДА"}}) {
    Player player(w.language);
    ASSERT_EQ(player.Run(Split("countdown").whole), 0) << ReadFile(player.dir() / "err.txt");
    ASSERT_EQ(player.Run(kIntoLevel), 0);
    EXPECT_EQ(player.Run(std::string("texts catalogued\n") + kTitle +
                             "expect text ContinueLevel.text_Continue == \"" + w.continueLevel +
                             "\"\n"
                             "labels inside /Canvas/panelStart\n"
                             "click ContinueLevel.btn_Discard\n"
                             "click StartGame.btn_Start\nwait 1.1\n"
                             "click SelectLevel.btn_Level[0]\nwait 0.6\n"
                             "labels inside SelectLevel.panelStart\n"
                             "click ReplayList.btn_Replays\nwait 0.6\n"
                             "expect text ReplayRow.text_Result == \"" +
                             w.won +
                             "\"\n"
                             "labels inside ReplayList.panel_Replays\n"
                             "click ReplayRow.btn_Watch\nwait 2\n"
                             "labels inside /ReplayControls\n"
                             "click ReplayControls.btn_Pause\n"
                             "labels inside /ReplayControls\n",
                         nullptr, w.language),
              0)
        << w.language << ": " << ReadFile(player.dir() / "err.txt");
  }
}

TEST(WatchReplay, EscapeLeavesAReplayAtOnce) {
  Player player("escape");
  ASSERT_EQ(player.Run(Split("countdown").whole), 0) << ReadFile(player.dir() / "err.txt");
  EXPECT_EQ(player.Run(std::string(kTitle) + "click StartGame.btn_Start\nwait 1.1\n"
                                             "click SelectLevel.btn_Level[0]\nwait 0.6\n"
                                             "click ReplayList.btn_Replays\nwait 0.6\n"
                                             "click ReplayRow.btn_Watch\nwait 5\n"
                                             "expect field GameManagerBehavior.scenesValue == 1\n"
                                             "key escape\nframes 1\n"
                                             "expect field GameManagerBehavior.scenesValue == 0\n"),
            0)
      << ReadFile(player.dir() / "err.txt");
}

}  // namespace
