#include <gtest/gtest.h>

#include <algorithm>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/SceneShopController.h"
#include "platform/DesktopBonusOffers.h"
#include "platform/RewardedVideoAds.h"

namespace {

namespace fs = std::filesystem;

struct CampaignRun {
  std::vector<std::string> lines;
  int exitCode = -1;
};

// The campaign through the game binary; stderr is left to the test log.
CampaignRun Campaign(const std::string& args) {
  const std::string command = std::string(VH_BINARY) + " sim --campaign " + args;
  CampaignRun run;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (!pipe) return run;
  std::string out;
  char buffer[1024];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) run.lines.push_back(line);
  return run;
}

std::vector<nlohmann::ordered_json> Parse(const CampaignRun& run) {
  std::vector<nlohmann::ordered_json> out;
  for (const std::string& line : run.lines) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}

std::vector<std::string> KeysOf(const nlohmann::ordered_json& line) {
  std::vector<std::string> keys;
  for (auto it = line.begin(); it != line.end(); ++it) keys.push_back(it.key());
  return keys;
}

// A data directory of `levels` copies of the first level, so the map holds
// as many levels as a test needs, however the shipped ones are balanced.
class DataWithLevels {
 public:
  explicit DataWithLevels(int levels) {
    const fs::path source = fs::path(VH_SOURCE_DIR) / "data";
    dir_ = fs::temp_directory_path() /
           ("vornhold-campaign-data-" + std::to_string(::getpid()) + "-" + std::to_string(levels));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "levels");
    for (const fs::directory_entry& file : fs::directory_iterator(source))
      if (file.is_regular_file()) fs::copy_file(file.path(), dir_ / file.path().filename());
    for (int n = 1; n <= levels; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "level%02d.json", n);
      fs::copy_file(source / "levels" / "level01.json", dir_ / "levels" / name);
    }
  }
  // Every enemy `factor` times as tough as the data says.
  void ToughenEnemies(int factor) {
    const fs::path file = dir_ / "enemies.json";
    std::ifstream in(file);
    nlohmann::json enemies = nlohmann::json::parse(in);
    in.close();
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
      for (auto it = node.begin(); it != node.end(); ++it) {
        if (node.is_object() && it.key() == "health" && it->is_number())
          *it = it->get<double>() * factor;
        else if (it->is_structured())
          walk(*it);
      }
    };
    walk(enemies);
    std::ofstream(file) << enemies.dump();
  }
  // One goal only: the first win at Easy pays `coins`.
  void FirstWinPays(int coins) {
    nlohmann::json goal = {{"infor1", "Windfall"},
                           {"infor2", "levels won on Easy"},
                           {"key", "WinEasy"},
                           {"totalProgress", 1},
                           {"money", coins}};
    std::ofstream(dir_ / "achievements.json") << nlohmann::json{{"achievements", {goal}}}.dump();
  }
  // Level `n` is lost by anyone: one base health, and a rush of golems.
  void MakeUnwinnable(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", n);
    const fs::path file = dir_ / "levels" / name;
    std::ifstream in(file);
    nlohmann::json level = nlohmann::json::parse(in);
    in.close();
    level["health"] = {1, 1, 1};
    level["waves"] = {{{"enemyPrefab", {"8Enemy"}},
                       {"spawnInterval", {0.2}},
                       {"maxEnemies", {60}},
                       {"numberWave", {1}}}};
    std::ofstream(file) << level.dump();
  }
  ~DataWithLevels() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string path() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// A new player's first three levels at Easy, from an empty store and by the
// pointer alone: each is won, one JSON line each with the level's outcome,
// then the summary.
TEST(SimCampaign, WinsTheFirstThreeLevelsAtEasyFromAnEmptyStore) {
  const CampaignRun run = Campaign("--grade 1 --levels 3 --seed 1");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::ordered_json> lines = Parse(run);
  ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(run.lines);
  const std::vector<std::string> levelKeys = {
      "level", "grade", "result",  "health",  "kills", "score",   "money",      "coins",
      "gems",  "stars", "loadout", "ranking", "spent", "refused", "gameSeconds"};
  for (int i = 0; i < 3; ++i) {
    const nlohmann::ordered_json& line = lines[static_cast<size_t>(i)];
    SCOPED_TRACE(line.dump());
    EXPECT_EQ(KeysOf(line), levelKeys);
    EXPECT_EQ(line["level"], i + 1);
    EXPECT_EQ(line["grade"], 1);
    EXPECT_EQ(line["result"], "won");
    EXPECT_GT(line["health"].get<int>(), 0);
    // Kills of the level count bullets and shells only; the auras may have
    // taken them all.
    EXPECT_GE(line["kills"].get<int>(), 0);
    EXPECT_GT(line["score"].get<int>(), 0);
    EXPECT_GE(line["money"].get<int>(), 0);  // the level's money left at its end
    EXPECT_GE(line["coins"].get<int>(), 0);
    EXPECT_EQ(line["gems"], 0);
    EXPECT_EQ(line["stars"], 0);
    EXPECT_GT(line["gameSeconds"].get<double>(), 0);
    // Five positions of "0"-"9" and "a", the first tower always among them.
    const std::string loadout = line["loadout"];
    EXPECT_EQ(loadout.size(), 5u);
    EXPECT_EQ(loadout.find_first_not_of("0123456789a"), std::string::npos);
    EXPECT_NE(loadout.find('1'), std::string::npos);
    // The ranking orders the loadout's kinds, and coins went only to those.
    const std::string ranking = line["ranking"];
    EXPECT_EQ(ranking.size(), loadout.size() - std::count(loadout.begin(), loadout.end(), '0'));
    for (char kind : ranking) EXPECT_NE(loadout.find(kind), std::string::npos) << kind;
    EXPECT_FALSE(line["spent"].empty());
    for (const auto& [kind, coins] : line["spent"].items()) {
      EXPECT_NE(loadout.find(kind), std::string::npos) << kind;
      EXPECT_GT(coins.get<int>(), 0);
    }
  }
  const nlohmann::ordered_json& summary = lines[3];
  EXPECT_EQ(KeysOf(summary), (std::vector<std::string>{"levelsWon", "result", "wallSeconds"}));
  EXPECT_EQ(summary["levelsWon"], 3);
  EXPECT_EQ(summary["result"], "won");
  EXPECT_GT(summary["wallSeconds"].get<double>(), 0);
}

// The same seed plays the same campaign; only the wall time differs.
TEST(SimCampaign, ASeedPlaysTheSameCampaignEveryTime) {
  auto withoutWallTime = [](const CampaignRun& run) {
    std::vector<nlohmann::ordered_json> lines = Parse(run);
    if (!lines.empty()) lines.back().erase("wallSeconds");
    return lines;
  };
  const CampaignRun first = Campaign("--grade 2 --levels 2 --seed 5");
  EXPECT_EQ(withoutWallTime(Campaign("--grade 2 --levels 2 --seed 5")), withoutWallTime(first));
}

// A map longer than the screen: the bot scrolls to the levels past its edge
// and plays the campaign to its end, however many levels there are.
TEST(SimCampaign, ScrollsTheMapToLevelsPastTheScreenEdge) {
  const DataWithLevels data(8);
  const std::vector<nlohmann::ordered_json> lines =
      Parse(Campaign("--grade 1 --seed 2 --data " + data.path()));
  ASSERT_FALSE(lines.empty());
  const nlohmann::ordered_json& summary = lines.back();
  EXPECT_EQ(summary["result"], "won") << summary.dump();
  EXPECT_EQ(summary["levelsWon"], 8);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7]["level"], 8);
}

// Coins enough for several towers: the bot claims them on the achievements
// page, pages the catalogue to buy towers of its second page (kinds 6 to 10)
// and fields five kinds.
TEST(SimCampaign, ClaimsAchievementCoinsAndBuysFromTheCataloguesSecondPage) {
  DataWithLevels data(2);
  data.FirstWinPays(3000);
  const std::vector<nlohmann::ordered_json> lines = Parse(Campaign("--data " + data.path()));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["result"], "won");
  const std::string loadout = lines[1]["loadout"];
  EXPECT_NE(loadout.find_first_of("6789a"), std::string::npos) << loadout;
  EXPECT_EQ(loadout.find('0'), std::string::npos) << loadout;  // five kinds owned, five fielded
}

// The shop on a new player's road: the free-gems videos that pay 100 gems buy
// the first star of the strongest kind, and nothing is left of them.
TEST(SimCampaign, WatchesFreeGemsVideosAndBuysAStarInTheShop) {
  const std::vector<nlohmann::ordered_json> lines =
      Parse(Campaign("--levels 1 --shop-videos " +
                     std::to_string(100 / vornhold::platform::RewardedVideoAds::kGemsPerVideo)));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["result"], "won");
  EXPECT_EQ(lines[0]["stars"], 1);
  EXPECT_EQ(lines[0]["gems"], 0);
}

// With the desktop's bonus, a new player finds it ready and takes its gems
// in the shop before the first level; after that it waits out its ten minutes
// of play (battles and menus alike) between one and the next, and is taken
// at the first loadout after it is ready again. A kind's first star (100
// gems) is all the bonuses buy in these levels, so a star and the gems left
// count the bonuses.
TEST(SimCampaign, TakesTheBonusWhenItIsReadyAndWaitsOutItsCooldown) {
  const int perBonus = vornhold::platform::DesktopBonusOffers::kGemsPerBonus;
  ASSERT_EQ(100 % perBonus, 0) << "a first star is no longer a whole number of bonuses";
  const std::vector<nlohmann::ordered_json> lines = Parse(Campaign("--levels 6 --bonuses"));
  ASSERT_EQ(lines.size(), 7u);
  const auto bonuses = [perBonus](const nlohmann::ordered_json& line) {
    const int gems = line["gems"];
    EXPECT_EQ(gems % perBonus, 0);
    return (gems + 100 * line["stars"].get<int>()) / perBonus;
  };
  EXPECT_EQ(bonuses(lines[0]), 1);
  double battle = 0;  // game seconds of the battles before each level
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(lines[i].dump());
    EXPECT_EQ(lines[i]["result"], "won");
    // At most one a cooldown, counting the menus' time too: never more than
    // the battles alone leave room for.
    EXPECT_LE(bonuses(lines[i]), 1 + static_cast<int>(battle / 600) + 1);
    EXPECT_GE(bonuses(lines[i]), 1 + static_cast<int>(battle / 600) - 1);
    battle += lines[i]["gameSeconds"].get<double>();
  }
  EXPECT_GT(bonuses(lines[5]), 1) << "the bonus came round again";
}

// A lost level ends the campaign: the defeat panel's Finish is pressed, the
// lost level is the last line, and the run counts as finished.
TEST(SimCampaign, ALostLevelEndsTheCampaign) {
  DataWithLevels data(3);
  data.ToughenEnemies(50);
  const CampaignRun run = Campaign("--data " + data.path());
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::ordered_json> lines = Parse(run);
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(run.lines);
  EXPECT_EQ(lines[0]["level"], 1);
  EXPECT_EQ(lines[0]["result"], "lost");
  EXPECT_EQ(lines[0]["health"], 0);
  EXPECT_EQ(lines[1]["levelsWon"], 0);
  EXPECT_EQ(lines[1]["result"], "lost");
}

// Every run ends: a frame limit stops it mid-level with the reason, and the
// exit code tells a stopped run from a finished one.
TEST(SimCampaign, AFrameLimitStopsTheRunAndSaysWhy) {
  const CampaignRun run = Campaign("--levels 3 --max-frames 3000");
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<nlohmann::ordered_json> lines = Parse(run);
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(run.lines);
  EXPECT_EQ(lines[0]["levelsWon"], 0);
  EXPECT_EQ(lines[0]["result"], "limit");
  EXPECT_NE(lines[0]["reason"].get<std::string>().find("frame limit of 3000"), std::string::npos);
}

// The table: a header naming the columns, a row per level with its money
// left, loadout, ranking and the kind most coins went to, the two lines that
// sum up where the coins went, and a closing line.
TEST(SimCampaign, TableShowsEachLevelWithItsLoadout) {
  const CampaignRun run = Campaign("--levels 1 --table");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 5u) << ::testing::PrintToString(run.lines);
  const std::vector<nlohmann::ordered_json> json = Parse(Campaign("--levels 1"));
  ASSERT_EQ(json.size(), 2u);
  std::istringstream header(run.lines[0]), row(run.lines[1]);
  std::map<std::string, std::string> cell;
  for (std::string name, value; header >> name && row >> value;) cell[name] = value;
  EXPECT_EQ(cell["level"], "1");
  EXPECT_EQ(cell["result"], "won");
  EXPECT_EQ(cell["money"], std::to_string(json[0]["money"].get<int>()));
  EXPECT_EQ(cell["loadout"], json[0]["loadout"]);
  EXPECT_EQ(cell["ranking"], json[0]["ranking"]);
  EXPECT_NE(cell["ranking"].find(cell["most"]), std::string::npos) << cell["most"];
  EXPECT_EQ(run.lines[2].rfind("most coins in 1 battles:", 0), 0u) << run.lines[2];
  EXPECT_NE(run.lines[2].find(" " + cell["most"] + ":1"), std::string::npos) << run.lines[2];
  EXPECT_EQ(run.lines[3].rfind("share of the coins (%):", 0), 0u) << run.lines[3];
  EXPECT_EQ(run.lines[4].rfind("levels won 1 of 1, won", 0), 0u);
}

// Several grades replay the campaign at each in turn, in the one store: the
// second pass starts with the coins the first one earned, and the map shows
// the levels open already.
TEST(SimCampaign, ReplaysTheLevelsAtTheNextGradeWithWhatItEarned) {
  const CampaignRun run = Campaign("--grade 1,3 --levels 2 --seed 1");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::ordered_json> lines = Parse(run);
  ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(run.lines);
  const int levels[] = {1, 2, 1, 2}, grades[] = {1, 1, 3, 3};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i].dump());
    EXPECT_EQ(lines[i]["level"], levels[i]);
    EXPECT_EQ(lines[i]["grade"], grades[i]);
    EXPECT_EQ(lines[i]["result"], "won");
  }
  EXPECT_EQ(lines[4]["levelsWon"], 4);
  // The Hard pass carries the Easy pass's coins: its first level ends with
  // more than the same level played at Hard from an empty store.
  const std::vector<nlohmann::ordered_json> fresh =
      Parse(Campaign("--grade 3 --levels 1 --seed 1"));
  ASSERT_FALSE(fresh.empty());
  EXPECT_GT(lines[2]["coins"].get<int>(), fresh[0]["coins"].get<int>())
      << "the Hard pass started from an empty store";
}

// `sim --all` through the game binary: its JSON lines by level and grade,
// and what it said on the error stream.
std::map<std::pair<int, int>, nlohmann::json> SimAll(const std::string& args, std::string* errors) {
  const fs::path errorFile =
      fs::temp_directory_path() / ("vh-sim-all-errors-" + std::to_string(::getpid()) + ".txt");
  const std::string command =
      std::string(VH_BINARY) + " sim --all " + args + " 2>" + errorFile.string();
  std::map<std::pair<int, int>, nlohmann::json> runs;
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (!pipe) return runs;
  std::string out;
  char buffer[1024];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const nlohmann::json run = nlohmann::json::parse(line);
    runs[{run["level"].get<int>(), run["grade"].get<int>()}] = run;
  }
  std::stringstream text;
  text << std::ifstream(errorFile).rdbuf();
  *errors = text.str();
  fs::remove(errorFile);
  return runs;
}

// The loadout the campaign took into each level at each grade.
std::map<std::pair<int, int>, std::string> CampaignLoadouts(const std::string& data) {
  std::map<std::pair<int, int>, std::string> loadouts;
  for (const nlohmann::ordered_json& line : Parse(Campaign("--grade 1,2,3 --data " + data)))
    if (line.contains("loadout"))
      loadouts[{line["level"].get<int>(), line["grade"].get<int>()}] = line["loadout"];
  return loadouts;
}

// Every level at every grade is played with what the campaign had when it
// got there: here the first win pays for four more towers, so the second
// level's team differs from the first's; an explicit loadout stands for all.
TEST(SimAll, PlaysEachLevelWithTheCampaignsLoadoutThere) {
  DataWithLevels data(2);
  data.FirstWinPays(2000);
  const auto campaign = CampaignLoadouts(data.path());
  ASSERT_EQ(campaign.size(), 6u);
  ASSERT_NE(campaign.at({1, 1}), campaign.at({2, 1})) << "the data should change the team";
  std::string errors;
  const auto runs = SimAll("--data " + data.path(), &errors);
  ASSERT_EQ(runs.size(), 6u) << errors;
  for (const auto& [at, run] : runs) {
    SCOPED_TRACE(run.dump());
    EXPECT_EQ(run["loadout"], campaign.at(at));
    EXPECT_EQ(run["result"], "won");
  }
  const auto fixed = SimAll("--loadout 10000 --data " + data.path(), &errors);
  ASSERT_EQ(fixed.size(), 6u) << errors;
  for (const auto& [at, run] : fixed) EXPECT_EQ(run["loadout"], "10000") << run.dump();
}

// A level the campaign never reached, at a grade it never played, starts
// from the store the campaign had last (the lost level's), and the error
// stream says where the campaign ended.
TEST(SimAll, LevelsPastTheCampaignsEndStartFromItsLastStore) {
  DataWithLevels data(2);
  data.FirstWinPays(2000);
  data.MakeUnwinnable(2);
  const auto campaign = CampaignLoadouts(data.path());
  ASSERT_EQ(campaign.size(), 2u) << "the campaign should stop at the second level";
  std::string errors;
  const auto runs = SimAll("--data " + data.path(), &errors);
  ASSERT_EQ(runs.size(), 6u) << errors;
  EXPECT_NE(errors.find("the campaign ended at level 2 grade 1"), std::string::npos) << errors;
  for (const auto& [at, run] : runs) {
    SCOPED_TRACE(run.dump());
    EXPECT_EQ(run["loadout"], campaign.at(at == std::pair{1, 1} ? at : std::pair{2, 1}));
    EXPECT_EQ(run["result"], at.first == 2 ? "lost" : "won");
  }
}

// On the widest phone the camera shows the least of each field, and the
// palette and the corner buttons cover more of it. A new player's campaign
// there still wins every shipped level, and every tower it chose to build
// was dropped on its spot: none lay beyond the screen's edge or under a button.
TEST(SimCampaign, OnAWidePhoneEveryBuildReachesItsSpot) {
  const CampaignRun run = Campaign("--grade 1 --size 2340x1080");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<nlohmann::ordered_json> lines = Parse(run);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back()["result"], "won") << lines.back().dump();
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].dump());
    EXPECT_EQ(lines[i]["refused"], 0);
    EXPECT_FALSE(lines[i]["spent"].empty());
  }
}

TEST(SimCampaign, BadArgumentsAreRefused) {
  for (const char* args : {"--grade 4", "--grade 1,4", "--levels 0", "--max-frames -1", "--bogus",
                           "--size 2340", "--size 2340x", "--size 10x1080"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Campaign(std::string(args) + " 2>/dev/null").exitCode, 2);
  }
}

}  // namespace
