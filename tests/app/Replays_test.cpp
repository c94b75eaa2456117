// Replays are exact: every level the built-in player wins in a new player's campaign is kept as a
// replay, and each one played again reaches the outcome it recorded. A replay that is damaged, or
// needs another version of the game or other game data, is refused with a message.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/journal/JournalFormat.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::TempFolder;

struct Played {
  int exitCode = -1;
  std::string out, err;
};

Played RunGame(const std::string& args, const fs::path& dir) {
  const fs::path out = dir / "out.txt", err = dir / "err.txt";
  const std::string command = "XDG_DATA_HOME=" + dir.string() + " SDL_AUDIODRIVER=dummy " +
                              VH_BINARY + " " + args + " > " + out.string() + " 2> " + err.string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

std::vector<fs::path> Files(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The replays of a new player's campaign at Easy, made once for the tests below.
class CampaignReplays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempFolder("replays-campaign");
    const Played campaign = RunGame(
        "sim --campaign --grade 1 --replays " + (dir_->path() / "replays").string(), dir_->path());
    summary_ = campaign.out;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static fs::path Replays() { return dir_->path() / "replays"; }

  static inline TempFolder* dir_ = nullptr;
  static inline std::string summary_;
};

TEST_F(CampaignReplays, EveryLevelWonPlaysAgainToTheOutcomeItRecorded) {
  ASSERT_NE(summary_.find("\"levelsWon\":20"), std::string::npos) << summary_;
  const std::vector<fs::path> replays = Files(Replays());
  ASSERT_EQ(replays.size(), 20u);
  for (const fs::path& replay : replays) {
    const engine::journal::ReadResult read = engine::journal::ReadJournal(ReadFile(replay));
    ASSERT_EQ(read.problem, "") << replay;
    ASSERT_TRUE(read.journal.outcome) << replay;
    EXPECT_TRUE(read.journal.ended) << replay;
    const Played played = RunGame("--headless --replay " + replay.string(), dir_->path());
    EXPECT_EQ(played.exitCode, 0) << replay << ": " << played.err;
    const nlohmann::json reached = nlohmann::json::parse(played.out, nullptr, false);
    EXPECT_EQ(reached, *read.journal.outcome) << replay;
    EXPECT_EQ(reached.value("result", ""), "won") << replay;
  }
}

// A wave begun hands the journal over at that tick, in timed levels (which count no releases) as
// in the others; between waves the marks come once a second of ticks. So a kill loses nothing
// of a wave under way, and each level's journal has a mark off that once-a-second beat for each
// of its waves at least.
TEST_F(CampaignReplays, EveryWaveBegunMarksTheJournal) {
  const std::vector<fs::path> replays = Files(Replays());
  ASSERT_EQ(replays.size(), 20u);
  for (const fs::path& replay : replays) {
    const engine::journal::ReadResult read = engine::journal::ReadJournal(ReadFile(replay));
    ASSERT_EQ(read.problem, "") << replay;
    const int level = read.journal.header.value("level", 0);
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", level);
    const nlohmann::json data =
        nlohmann::json::parse(ReadFile(fs::path(VH_SOURCE_DIR) / "data" / "levels" / name));
    std::istringstream lines(ReadFile(replay));
    std::string line;
    long long last = -1, offBeat = 0;
    while (std::getline(lines, line))
      if (line.starts_with("T ")) {
        const long long tick = std::stoll(line.substr(2));
        if ((tick - last) % 60 != 0) ++offBeat;
        last = tick;
      }
    EXPECT_GE(offBeat, static_cast<long long>(data["waves"].size())) << replay;
  }
}

// One replay, damaged in a way that still reads: its header says another version, with a seal
// made anew.
std::string WithHeader(const std::string& text, const std::string& field, const std::string& to) {
  const size_t end = text.find('\n');
  const std::string line = text.substr(0, end);
  nlohmann::json header = nlohmann::json::parse(line.substr(2, line.rfind('\t') - 2));
  header[field] = to;
  return engine::journal::HeaderLine(header) + text.substr(end + 1);
}

TEST_F(CampaignReplays, ADamagedReplayOrOneForAnotherGameIsRefusedWithAMessage) {
  const std::vector<fs::path> replays = Files(Replays());
  ASSERT_FALSE(replays.empty());
  const std::string good = ReadFile(replays.front());
  const size_t middle = good.find('\n', good.size() / 2) + 5;
  const size_t last = good.rfind('\n', good.size() - 2) + 3;
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  std::vector<Case> cases = {
      {"a byte flipped in the header", good, "is damaged (line 1 is damaged)"},
      {"a byte flipped in the middle", good, "is damaged (line"},
      {"a byte flipped in its last line", good, "is damaged (line"},
      {"its end cut off", good.substr(0, good.size() - 4), "is damaged"},
      {"another version", WithHeader(good, "version", "0.0.1"),
       "was recorded by Vornhold 0.0.1; this is Vornhold"},
      {"other game data", WithHeader(good, "data", "0123456789abcdef"),
       "was recorded with other game data (0123456789abcdef; this game's is"},
      {"not a replay at all", "{\"format\": 1}\n", "is damaged"},
  };
  cases[0].text[40] ^= 0x04;
  cases[1].text[middle] ^= 0x20;
  cases[2].text[last] ^= 0x01;
  TempFolder dir("replays-refused");
  for (const Case& c : cases) {
    const fs::path file = dir.path() / "shared.replay";
    std::ofstream(file, std::ios::binary) << c.text;
    const Played played = RunGame("--headless --replay " + file.string(), dir.path());
    EXPECT_EQ(played.exitCode, 2) << c.what;
    EXPECT_NE(played.err.find(c.message), std::string::npos) << c.what << ": " << played.err;
    EXPECT_EQ(played.out, "") << c.what << ": nothing was played";
  }
}

TEST_F(CampaignReplays, AReplayNeedsTheDataItWasPlayedWith) {
  const std::vector<fs::path> replays = Files(Replays());
  ASSERT_FALSE(replays.empty());
  // The same game data with one number of one enemy changed.
  TempFolder dir("replays-other-data");
  const fs::path data = dir.path() / "data";
  fs::copy(fs::path(VH_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
  std::string enemies = ReadFile(data / "enemies.json");
  const size_t digit = enemies.find_first_of("123456789", enemies.find("\"health\""));
  ASSERT_NE(digit, std::string::npos);
  enemies[digit] = enemies[digit] == '9' ? '8' : static_cast<char>(enemies[digit] + 1);
  std::ofstream(data / "enemies.json", std::ios::binary) << enemies;
  const Played other = RunGame(
      "--headless --data " + data.string() + " --replay " + replays.front().string(), dir.path());
  EXPECT_EQ(other.exitCode, 2);
  EXPECT_NE(other.err.find("was recorded with other game data"), std::string::npos) << other.err;
  const Played same = RunGame("--headless --replay " + replays.front().string(), dir.path());
  EXPECT_EQ(same.exitCode, 0) << same.err;
}

}  // namespace
