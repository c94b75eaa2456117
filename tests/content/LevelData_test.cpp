/*
 * Checks how a data directory is read: which level and enemy files are refused, with which words,
 * and what an accepted file turns into. The tests of bad input take a valid document as JSON,
 * change a part of it, write it to a temporary directory and compare the loader's error text,
 * which begins with the path of the file at fault. Other tests load accepted files and compare the
 * values, defaults included. The last group loads the shipped data once and holds it to promises
 * about the campaign: clocks, kill targets, lands, water crossings and enough enemies to bring the
 * base down.
 */
#include "content/LevelData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "battle/GameManagerBehavior.h"
#include "content/DataError.h"
#include "content/GameData.h"
#include "content/TowerCatalogLoader.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Read and copied from but not written to: a test that needs a changed file changes the copy in
// its own DataDir.
const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

// Parses a new document on each call, so one case's edits cannot reach the next. The expected
// messages below count from what stands here: two paths, the first with three waypoints, and two
// waves with one and three enemy groups. Adding a wave here, for instance, would turn the 101
// waves of a later case into 102.
json ValidLevel() {
  return json::parse(R"({
    "name": "Test Field",
    "paths": [[[-10, 0], [0, 0], [7, 0]], [[-10, 2], [0, 2], [7, 0]]],
    "base": [7.5, 0],
    "spots": [[-5, 1.2], [2, -1.5], [4, 1.8]],
    "money": [200, 180, 160],
    "health": [20, 15, 10],
    "waves": [
      {"enemyPrefab": ["1Enemy"], "spawnInterval": [1.0], "maxEnemies": [5], "numberWave": [1]},
      {"enemyPrefab": ["2Enemy", "7Enemy", "8Enemy"], "spawnInterval": [1, 2, 3],
       "maxEnemies": [4, 2, 1], "numberWave": [7, 2, 1]}
    ]
  })");
}

// A data directory holding the shipped enemies and the given level files.
class DataDir {
 public:
  // The levels folder has to exist before Write can open a file in it. No level is put there, so
  // each test writes its own, and it may also write another enemies.json over the copy.
  DataDir() {
    fs::create_directories(dir_.path() / "levels");
    fs::copy_file(kShipped / "enemies.json", dir_.path() / "enemies.json");
    fs::copy_file(kShipped / "achievements.json", dir_.path() / "achievements.json");
  }
  // Opening the stream empties an existing file, so a second Write to the same name replaces the
  // text. The stream is a temporary and closes at the end of the statement, which puts the whole
  // text in the file before a load begins.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_.path() / relative) << text;
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  store_test::TempDir dir_;
};

// Turns a load into a string that can be compared. A DataError gives its text and a load that
// succeeds gives "(loaded)", so a mistake that slips through shows up as that word in the failure.
// Another type of exception is not caught here and fails the test on its own.
std::string LoadError(const fs::path& dir) {
  try {
    LoadGameData(dir);
  } catch (const DataError& e) {
    return e.what();
  }
  return "(loaded)";
}

// One row of a table: spoil edits a valid level in place, and the label goes into the trace. The
// message is a std::string because one row computes its text.
struct BadLevel {
  const char* what;
  std::function<void(json&)> spoil;
  std::string message;  // after "levels/level01.json: "; details may follow
};

// Each row aims at one rule. Where an edit could break a neighbouring rule as well, extra fields
// or matching entries usually keep that rule satisfied, because a load reports one message only.
TEST(LevelFile, EachMistakeNamesTheFileAndTheField) {
  const BadLevel cases[] = {
      {"parallel lists",
       [](json& l) {
         // Two entries stand against three in the enemyPrefab of the same wave; the lists are
         // parallel, with one entry for each group.
         l["waves"][1]["maxEnemies"] = {4, 2};
       },
       "waves[1].maxEnemies has 2 entries, enemyPrefab has 3"},
      {"missing", [](json& l) { l.erase("money"); }, "money is missing"},
      {"per grade",
       [](json& l) {
         l["money"] = {200, 180};
       },
       "money should be 3 whole numbers [Easy, Medium, Hard]"},
      {"no health", [](json& l) { l["health"][1] = 0; },
       "health[1] should be a whole number from 1 to 10000, got 0"},
      {"unknown kind", [](json& l) { l["waves"][0]["enemyPrefab"][0] = "10Enemy"; },
       "waves[0].enemyPrefab[0] names \"10Enemy\", which is not a kind of enemies.json"},
      {"path code range", [](json& l) { l["waves"][0]["numberWave"][0] = 8; },
       "waves[0].numberWave[0] should be a whole number from 1 to 7, got 8"},
      {"path code needs paths", [](json& l) { l["waves"][1]["numberWave"][0] = 5; },
       "waves[1].numberWave[0] is 5, which sends enemies along path 3, but the level has 2 "
       "path(s)"},
      {"too many paths",
       [](json& l) {
         // Two paths are there already, so four copies make six, one above the limit.
         for (int i = 0; i < 4; ++i) l["paths"].push_back(l["paths"][0]);
       },
       "paths should hold 1 to 5 paths, has 6"},
      {"short path",
       [](json& l) {
         l["paths"][1] = {{0, 0}};
       },
       "paths[1] needs at least 2 waypoints"},
      {"spot", [](json& l) { l["spots"][2] = {4}; }, "spots[2] should be a point [x, y], got [4]"},
      {"interval", [](json& l) { l["waves"][0]["spawnInterval"][0] = -1; },
       "waves[0].spawnInterval[0] should be a number from 0 to 600, got -1"},
      {"count", [](json& l) { l["waves"][0]["maxEnemies"][0] = 2.5; },
       "waves[0].maxEnemies[0] should be a whole number from 0 to 500, got 2.5"},
      {"misspelt", [](json& l) { l["wave"] = l["waves"]; }, "wave is not a known field"},
      {"no waves", [](json& l) { l["waves"] = json::array(); },
       "waves should hold at least one wave"},
      {"clock", [](json& l) { l["timeUp"] = 0; },
       "timeUp should be a number from 1 to 3600, got 0"},
      {"clock without a target", [](json& l) { l["timeUp"] = 120; },
       "killTarget is missing (a level with timeUp needs the kills to reach by the end of its "
       "clock, [Easy, Medium, Hard])"},
      {"target without a clock",
       [](json& l) {
         // These are acceptable targets in themselves; the level is refused because it has no
         // timeUp.
         l["killTarget"] = {10, 20, 30};
       },
       "killTarget is only for a level with a clock (timeUp)"},
      {"target of nothing",
       [](json& l) {
         // The clock has to be there and valid, or the level would also break the rule of the case
         // above.
         l["timeUp"] = 120;
         l["killTarget"] = {0, 20, 30};
       },
       "killTarget[0] should be a whole number from 1 to 5000, got 0"},
      {"author not a text", [](json& l) { l["author"] = 7; },
       "author should be a non-empty text, got 7"},
      // The format's limits, each far above any real level.
      {"crowded wave",
       [](json& l) {
         // No single entry is over the 500 allowed for a group: 250 + 250 + 1 = 501 breaks only
         // the sum for the wave.
         l["waves"][1]["maxEnemies"] = {250, 250, 1};
       },
       "waves[1].maxEnemies adds up to 501 enemies; a wave may hold at most 500"},
      {"too many groups",
       [](json& l) {
         json& w = l["waves"][0];
         // All four lists grow by 50 copies of their first entry, which keeps them parallel, so
         // the count of 1 + 50 = 51 groups is the only thing wrong. With 51 * 5 = 255 enemies the
         // wave stays below its own limit of 500.
         for (int i = 0; i < 50; ++i)
           for (const char* key : {"enemyPrefab", "spawnInterval", "maxEnemies", "numberWave"})
             w[key].push_back(w[key][0]);
       },
       "waves[0].enemyPrefab should hold at most 50 enemy groups, has 51"},
      {"too many waves",
       [](json& l) {
         // 2 + 99 = 101 waves. The copied wave holds 5 enemies, so the level has 100 * 5 + 7 = 507
         // in all and stays far below the limit of 5000.
         for (int i = 0; i < 99; ++i) l["waves"].push_back(l["waves"][0]);
       },
       "waves should hold at most 100 waves, has 101"},
      {"too many enemies in all",
       [](json& l) {
         l["waves"] = json::array();
         // Eleven waves of 500 each sit exactly on the limit for one wave, and together make 5500.
         // Ten of them would make 5000, which the message still allows.
         for (int i = 0; i < 11; ++i)
           l["waves"].push_back({{"enemyPrefab", {"1Enemy"}},
                                 {"spawnInterval", {0}},
                                 {"maxEnemies", {500}},
                                 {"numberWave", {1}}});
       },
       "waves add up to 5500 enemies; a level may hold at most 5000"},
      // The roads' length and the field's size bound the painting and the walk.
      {"too many waypoints",
       [](json& l) {
         // 3 + 46 = 49 waypoints. The added ones coincide, so the path gets only 7 units longer
         // and stays under the limit on its length.
         for (int i = 0; i < 46; ++i) l["paths"][0].push_back({0, 0});
       },
       "paths[0] should hold at most 48 waypoints, has 49"},
      {"a waypoint far off the field",
       [](json& l) {
         l["paths"][0][1] = {999, 0};
       },
       "paths[0][1][0] should be a number from -20 to 20, got 999"},
      {"a spot below the field",
       [](json& l) {
         // In the message the first index is the spot and the second the coordinate, 0 for x and 1
         // for y; y has the narrower range.
         l["spots"][0] = {0, -12.5};
       },
       "spots[0][1] should be a number from -12 to 12, got -12.5"},
      {"a base off the field",
       [](json& l) {
         l["base"] = {-21, 0};
       },
       "base[0] should be a number from -20 to 20, got -21"},
      {"a road that winds too long",
       [](json& l) {
         l["paths"][0] = json::array();
         // Eleven points swing between x = -19 and x = 19 while y climbs from -5 to 5, all within
         // the field and below 48 waypoints. Each of the ten legs is the root of 38 * 38 + 1,
         // about 38.01 long, so the whole is about 380.1, and the message gives it rounded up as
         // 381.
         for (int i = 0; i < 11; ++i) l["paths"][0].push_back({i % 2 ? 19 : -19, i - 5});
       },
       "paths[0] is 381 units long; a path may be at most 200"},
      {"too many decorations",
       [](json& l) {
         // A valid level has no deco, so the first l["deco"] creates a null, which push_back turns
         // into an array.
         for (int i = 0; i < 201; ++i)
           l["deco"].push_back({{"sprite", "deco/rock"}, {"at", {0, 0}}});
       },
       "deco should hold at most 200 decorations, has 201"},
      {"too much money", [](json& l) { l["money"][0] = 2147483647; },
       "money[0] should be a whole number from 0 to 1000000, got 2147483647"},
      {"huge field name", [](json& l) { l[std::string(100000, 'x')] = 1; },
       std::string(40, 'x') + "... (100000 bytes) is not a known field"},
      // Where the level is fought, and its water.
      {"unknown land", [](json& l) { l["land"] = "desert"; },
       "land should be one of \"meadow\", \"river\", \"forest\", \"snow\", \"stronghold\", "
       "got \"desert\""},
      {"land not a name", [](json& l) { l["land"] = 3; }, "land should be a non-empty text, got 3"},
      {"unknown castle", [](json& l) { l["castle"] = "tower"; },
       "castle should be one of \"meadow\", \"river\", \"forest\", \"snow\", \"stronghold\", "
       "\"gate\", got \"tower\""},
      {"water not a list", [](json& l) { l["water"] = json::object(); }, "water should be a list"},
      {"water without a course",
       [](json& l) {
         // The outer braces make the list, the next pair makes one stretch of water, and the
         // innermost pair is a key with its value, which the JSON library reads as an object.
         l["water"] = {{{"width", 1}}};
       },
       "water[0].course is missing"},
      {"water of one point",
       [](json& l) {
         l["water"] = {{{"course", {{0, 0}}}}};
       },
       "water[0].course needs at least 2 points, has 1"},
      {"water too wide",
       [](json& l) {
         // Two points satisfy the rule of the case above, which leaves the width as the only
         // mistake; the cases that follow use the same course for the same reason.
         l["water"] = {{{"course", {{0, 5}, {0, -5}}}, {"width", 9}}};
       },
       "water[0].width should be a number from 0.3 to 4, got 9"},
      {"unknown crossing",
       [](json& l) {
         l["water"] = {{{"course", {{0, 5}, {0, -5}}}, {"crossing", "tunnel"}}};
       },
       "water[0].crossing should be \"bridge\", \"ford\" or \"broken\", got \"tunnel\""},
      {"unknown kind of water",
       [](json& l) {
         l["water"] = {{{"course", {{0, 5}, {0, -5}}}, {"kind", "lake"}}};
       },
       "water[0].kind should be \"stream\" or \"marsh\", got \"lake\""},
      {"misspelt water field",
       [](json& l) {
         l["water"] = {{{"course", {{0, 5}, {0, -5}}}, {"crosing", "ford"}}};
       },
       "water[0].crosing is not a known field"},
  };
  // Each row gets a directory and a level of its own. EXPECT rather than ASSERT lets the remaining
  // rows run after a failure, and the trace tells them apart.
  for (const BadLevel& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir data;
    json level = ValidLevel();
    c.spoil(level);
    data.Write("levels/level01.json", level.dump());
    const std::string file = (data.path() / "levels" / "level01.json").string();
    const std::string message = LoadError(data.path());
    // The expected text is anchored at the start, so the path of this very file has to open the
    // message and the field has to follow it directly.
    EXPECT_TRUE(message.starts_with(file + ": " + c.message)) << message;
  }
}

// One directory goes through two broken states: a second level that stops in the middle of its
// JSON, then a valid second level with a fourth and no third.
TEST(LevelFile, BrokenJsonAndGapsInTheNumberingStopTheLoad) {
  DataDir data;
  data.Write("levels/level01.json", ValidLevel().dump());
  data.Write("levels/level02.json", "{ \"name\": ");
  EXPECT_NE(LoadError(data.path()).find("level02.json: is not valid JSON"), std::string::npos);
  // The second level has to be repaired first, or its broken JSON could be reported in place of
  // the gap.
  data.Write("levels/level02.json", ValidLevel().dump());
  data.Write("levels/level04.json", ValidLevel().dump());
  EXPECT_NE(LoadError(data.path()).find("level04.json: is out of sequence"), std::string::npos);
}

TEST(LevelFile, AValidLevelReadsAsWritten) {
  DataDir data;
  json level = ValidLevel();
  // timeUp and killTarget go in together because either one is refused without the other.
  level["timeUp"] = 120;
  level["killTarget"] = {40, 45, 50};
  level["author"] = "Ada";
  data.Write("levels/level01.json", level.dump());
  const GameData game = LoadGameData(data.path());
  ASSERT_EQ(game.levels.size(), 1u);
  const LevelData& l = game.levels[0];
  EXPECT_EQ(l.number, 1);
  EXPECT_EQ(l.paths.size(), 2u);
  EXPECT_EQ(l.spots[1], (engine::Vec2{2, -1.5f}));
  EXPECT_EQ(l.money[2], 160);
  // The document sets no timeBetweenWaves, so this is the value a level falls back on.
  EXPECT_EQ(l.timeBetweenWaves, 5) << "the default";
  EXPECT_TRUE(l.timed());
  EXPECT_EQ(l.killTarget, (std::array<int32_t, 3>{40, 45, 50}));
  EXPECT_EQ(l.author, "Ada");
  // The waves have one and three groups, and the larger number counts.
  EXPECT_EQ(l.maxGroups(), 3u);
  EXPECT_EQ(l.waves[1].numberWave, (std::vector<int32_t>{7, 2, 1}));
  // A file that names no land, as every one written before the lands and a
  // player's own, is a meadow with the meadow's castle and no water.
  EXPECT_EQ(l.land, Land::Meadow);
  EXPECT_EQ(l.castle, "base");
  EXPECT_TRUE(l.water.empty());
}

// Covers the ways land and castle combine: a land without a castle brings its own, a castle that
// is named wins over the land's, and a castle alone leaves the land at meadow. The meadow's castle
// is plain "base", with no part after a slash.
TEST(LevelFile, TheLandItsCastleAndItsWaterReadAsWritten) {
  struct Case {
    json fields;
    Land land;
    const char* castle;
  };
  const Case cases[] = {
      {{{"land", "snow"}}, Land::Snow, "base/snow"},
      {{{"land", "stronghold"}, {"castle", "gate"}}, Land::Stronghold, "base/gate"},
      {{{"land", "forest"}, {"castle", "meadow"}}, Land::Forest, "base"},
      {{{"castle", "river"}}, Land::Meadow, "base/river"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    DataDir data;
    json level = ValidLevel();
    level.update(c.fields);
    // Each stretch leaves out what the other sets: the first has no kind, the second no width and
    // no crossing, so the defaults Stream, 1.5 and Bridge can be read below.
    level["water"] = {
        {{"course", {{-1, 5}, {0, 0}, {1, -5}}}, {"width", 0.8}, {"crossing", "ford"}},
        {{"course", {{3, 5}, {3, -5}}}, {"kind", "marsh"}}};
    data.Write("levels/level01.json", level.dump());
    // Kept as a copy, not a reference: the GameData it comes from is a temporary and is gone after
    // this statement.
    const LevelData l = LoadGameData(data.path()).levels.at(0);
    EXPECT_EQ(l.land, c.land);
    EXPECT_EQ(l.castle, c.castle);
    ASSERT_EQ(l.water.size(), 2u);
    EXPECT_EQ(l.water[0].course[2], (engine::Vec2{1, -5}));
    // 0.8 has no exact binary form, so the comparison allows for the rounding to float.
    EXPECT_FLOAT_EQ(l.water[0].width, 0.8f);
    EXPECT_EQ(l.water[0].crossing, Water::Crossing::Ford);
    EXPECT_EQ(l.water[0].kind, Water::Kind::Stream);
    EXPECT_FLOAT_EQ(l.water[1].width, 1.5f) << "the default";
    EXPECT_EQ(l.water[1].kind, Water::Kind::Marsh);
    EXPECT_EQ(l.water[1].crossing, Water::Crossing::Bridge);
  }
}

// The same shape as BadLevel, but spoil receives the enemies document and the message is compared
// in full.
struct BadEnemies {
  const char* what;
  std::function<void(json&)> spoil;
  const char* message;
};

TEST(EnemyFile, TheKindsTheBattleNeedsAreChecked) {
  const BadEnemies cases[] = {
      {"golem missing", [](json& e) { e["kinds"].erase("8Enemy"); },
       "kinds.8Enemy is missing (kinds 1Enemy to 9Enemy are needed)"},
      {"split into itself", [](json& e) { e["kinds"]["9Enemy"]["splitsInto"] = "9Enemy"; },
       "kinds.9Enemy.splitsInto cannot name 9Enemy itself"},
      {"split into nothing", [](json& e) { e["kinds"]["9Enemy"]["splitsInto"] = "Ghost"; },
       "kinds.9Enemy.splitsInto names \"Ghost\", which is not a kind"},
      {"the split-off splits", [](json& e) { e["kinds"]["9sEnemy"]["splitsInto"] = "1Enemy"; },
       "kinds.9sEnemy.splitsInto is only for \"9Enemy\", the splitting kind"},
      {"sound set", [](json& e) { e["kinds"]["3Enemy"]["indexSound"] = 9; },
       "kinds.3Enemy.indexSound should be a whole number from 0 to 8, got 9"},
      {"speed", [](json& e) { e["kinds"]["1Enemy"]["speed"] = 0; },
       "kinds.1Enemy.speed should be a number from 0.05 to 20, got 0"},
      // Values that would overflow the battle's 32-bit sums at the first kills.
      {"money per kill", [](json& e) { e["kinds"]["2Enemy"]["value"] = 2147483647; },
       "kinds.2Enemy.value should be a whole number from 0 to 100000, got 2147483647"},
      {"score per kill", [](json& e) { e["kinds"]["2Enemy"]["scoreBonus"] = 2147483647; },
       "kinds.2Enemy.scoreBonus should be a whole number from 0 to 100000, got 2147483647"},
      {"health", [](json& e) { e["kinds"]["2Enemy"]["health"] = 3e38; },
       "kinds.2Enemy.health should be a number from 1 to 1e+06, got 3e+38"},
  };
  for (const BadEnemies& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir data;
    // A valid level goes in as well, so enemies.json is the one file with a mistake.
    data.Write("levels/level01.json", ValidLevel().dump());
    // The rows start from the shipped file and so depend on the kinds it holds; the edited text
    // replaces the copy DataDir made.
    json enemies = json::parse(store_test::ReadFile(kShipped / "enemies.json"));
    c.spoil(enemies);
    data.Write("enemies.json", enemies.dump());
    EXPECT_EQ(LoadError(data.path()), (data.path() / "enemies.json").string() + ": " + c.message);
  }
}

// A message says which numbers a field takes ("from 0.05 to 20"); the ends it names are taken,
// though 0.05 and 0.1 have no exact float and the file's decimal lies a hair outside it.
TEST(DataFiles, TheEndsOfEveryRangeAMessageNamesAreTaken) {
  // A setter receives all three documents though it changes just one of them, so that a single
  // loop can serve enemies, levels and towers.
  struct Edge {
    const char* what;
    std::function<void(json& enemies, json& level, json& towers)> set;
  };
  const Edge cases[] = {
      {"slowest enemy", [](json& e, json&, json&) { e["kinds"]["1Enemy"]["speed"] = 0.05; }},
      {"fastest enemy", [](json& e, json&, json&) { e["kinds"]["1Enemy"]["speed"] = 20; }},
      {"shortest clock",
       [](json&, json& l, json&) {
         // A clock needs kill targets, and 1 is the lowest value for both, so two lower ends are
         // tried at once.
         l["timeUp"] = 1;
         l["killTarget"] = {1, 1, 1};
       }},
      {"longest interval", [](json&, json& l, json&) { l["waves"][0]["spawnInterval"][0] = 600; }},
      {"quickest tower",
       [](json&, json&, json& t) { t["towers"][0]["levels"][0]["fireRate"] = 0.01; }},
      {"shortest range", [](json&, json&, json& t) { t["towers"][0]["range"] = 0.1; }},
  };
  for (const Edge& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir data;
    json enemies = json::parse(store_test::ReadFile(kShipped / "enemies.json"));
    json level = ValidLevel();
    json towers = json::parse(store_test::ReadFile(kShipped / "towers.json"));
    c.set(enemies, level, towers);
    data.Write("enemies.json", enemies.dump());
    data.Write("levels/level01.json", level.dump());
    data.Write("towers.json", towers.dump());
    // LoadGameData accepts directories without a towers.json, as the tests above show, so the
    // tower edges need the separate call to LoadTowerCatalog.
    EXPECT_EQ(LoadError(data.path()), "(loaded)");
    EXPECT_NO_THROW(LoadTowerCatalog(data.path() / "towers.json"));
  }
}

// --- the shipped levels -------------------------------------------------------

class Shipped : public ::testing::Test {
 protected:
  // The data is loaded once for the suite, not for each test, because the tests only read it. This
  // raw pointer owns it until TearDownTestSuite deletes it after the last test.
  static void SetUpTestSuite() { data = new GameData(LoadGameData(kShipped)); }
  static void TearDownTestSuite() { delete data; }
  static GameData* data;
};
GameData* Shipped::data = nullptr;

TEST_F(Shipped, TwentyLevelsLoadAndFourOfThemRunOnAClock) {
  ASSERT_EQ(data->levels.size(), 20u);
  for (size_t i = 0; i < data->levels.size(); ++i) EXPECT_EQ(data->levels[i].number, int(i + 1));
  int manyRoads = 0;
  for (const LevelData& level : data->levels) {
    const int n = level.number;
    // Both directions are checked: the four named levels run on a clock and no other does.
    EXPECT_EQ(level.timed(), n == 4 || n == 9 || n == 13 || n == 20) << level.file;
    if (level.paths.size() >= 3) ++manyRoads;
    if (!level.timed()) continue;
    // A clock level is only winnable if it sends more enemies than its
    // hardest kill target.
    int32_t enemies = 0;
    // Adds up the enemies the file sends; those that come from a splitting kind are not counted.
    for (const WaveData& w : level.waves)
      for (int32_t count : w.maxEnemies) enemies += count;
    // Grade 3 is Hard. With a target of 50, for instance, the waves would have to send at least 71
    // enemies.
    EXPECT_GT(enemies, vornhold::GameManagerBehavior::KillTarget(n, 3) + 20) << level.file;
    // The battle takes its target from the level state; the file says the same, so the level
    // played from its file alone (a player's copy of it) is the same level.
    for (int grade = 1; grade <= 3; ++grade)
      EXPECT_EQ(level.killTarget[grade - 1], vornhold::GameManagerBehavior::KillTarget(n, grade))
          << level.file << " at grade " << grade;
  }
  EXPECT_GE(manyRoads, 6) << "levels with three or more roads";
  const EnemyKind* splitter = data->enemies.Find("9Enemy");
  ASSERT_NE(splitter, nullptr);
  // splitsInto has to name a kind that exists, and that kind may not split again, so one 9Enemy
  // cannot set off an endless chain.
  const EnemyKind* child = data->enemies.Find(splitter->splitsInto);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->splitsInto.empty());
}

// Where roads cross a stretch of water, once for each place however many
// roads share the leg there.
std::vector<engine::Vec2> Crossings(const LevelData& level, const Water& water) {
  // Compares each leg of each road with each leg of the course. A point on the road's leg is a + r
  // * t and one on the water's is c + w * u; they meet where both agree, with t and u from 0 to 1.
  std::vector<engine::Vec2> found;
  for (const auto& road : level.paths) {
    for (size_t i = 0; i + 1 < road.size(); ++i) {
      for (size_t j = 0; j + 1 < water.course.size(); ++j) {
        const engine::Vec2 a = road[i], r = road[i + 1] - a, c = water.course[j],
                           w = water.course[j + 1] - c;
        // The cross product of the two directions is zero when the legs are parallel, which would
        // divide by zero below. Example: a road from (0, 0) to (10, 0) and water from (3, 5) to
        // (3, -5) give r = (10, 0), w = (0, -10) and denom = -100, then t = -30 / -100 = 0.3 and u
        // = -50 / -100 = 0.5, so they cross at (3, 0).
        const float denom = r.x * w.y - r.y * w.x;
        if (denom == 0) continue;
        const float t = ((c.x - a.x) * w.y - (c.y - a.y) * w.x) / denom;
        const float u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / denom;
        if (t < 0 || t > 1 || u < 0 || u > 1) continue;
        const engine::Vec2 at = a + r * t;
        bool seen = false;
        // Points closer than 0.3 count as one place. This also merges a crossing that falls on a
        // waypoint, which can be found at t = 1 of one leg and again at t = 0 of the next.
        for (engine::Vec2 other : found) seen = seen || (other - at).Length() < 0.3f;
        if (!seen) found.push_back(at);
      }
    }
  }
  return found;
}

// The campaign walks from the meadow to the hold: each land holds a few
// levels in a row of its own kind, the levels whose names promise water are
// in the river land with the fords, bridges and marsh they are named after,
// and the last levels are the stronghold's, the very last at its gate.
TEST_F(Shipped, EachLevelIsSetInTheLandItsNameAndPlacePromise) {
  // Reading a land that has no level creates a count of 0, so the check over kLands fails for it
  // instead of skipping it.
  std::map<Land, int> levelsOf;
  for (const LevelData& level : data->levels) {
    ++levelsOf[level.land];
    // True on both sides or false on both: the gate is at level 20 and nowhere else.
    EXPECT_EQ(level.castle == "base/gate", level.number == 20) << level.file;
    if (level.castle != "base/gate") {
      EXPECT_EQ(level.castle, CastleSprite(level.land)) << level.file;
    }
  }
  for (Land land : kLands) EXPECT_GE(levelsOf[land], 3) << LandName(land);
  EXPECT_EQ(data->levels[0].land, Land::Meadow);
  for (int n : {18, 19, 20}) EXPECT_EQ(data->levels[n - 1].land, Land::Stronghold);
  struct Promise {
    int level;
    Water::Kind kind;
    Water::Crossing crossing;
    size_t crossings;  // at least
  };
  const Promise promises[] = {
      {2, Water::Kind::Stream, Water::Crossing::Ford, 2},     // Twin Fords
      {4, Water::Kind::Stream, Water::Crossing::Bridge, 1},   // Mill Race
      {7, Water::Kind::Stream, Water::Crossing::Ford, 3},     // Three Fords
      {9, Water::Kind::Marsh, Water::Crossing::Bridge, 2},    // Marsh Crossing
      {10, Water::Kind::Stream, Water::Crossing::Broken, 1},  // Broken Bridge
  };
  for (const Promise& p : promises) {
    const LevelData& level = data->levels[p.level - 1];
    SCOPED_TRACE(level.name);
    EXPECT_EQ(level.land, Land::River);
    // The promise is about the first stretch of water, so there has to be one before water[0] is
    // read.
    ASSERT_FALSE(level.water.empty());
    EXPECT_EQ(level.water[0].kind, p.kind);
    EXPECT_EQ(level.water[0].crossing, p.crossing);
    EXPECT_GE(Crossings(level, level.water[0]).size(), p.crossings);
  }
}

TEST_F(Shipped, WithoutTowersTheBaseFallsAtEveryGrade) {
  for (const LevelData& level : data->levels) {
    // Counts the harm done if nothing is stopped, one point for an enemy and three for a 9Enemy.
    // Ten ordinary enemies and two 9Enemy make 16, which is more than twice a health of 7 but not
    // of 8.
    int32_t damage = 0;
    for (const WaveData& w : level.waves)
      for (size_t g = 0; g < w.enemyPrefab.size(); ++g)
        damage += w.maxEnemies[g] * (w.enemyPrefab[g] == "9Enemy" ? 3 : 1);
    for (int32_t health : level.health) EXPECT_GT(damage, 2 * health) << level.file;
  }
}

}  // namespace
}  // namespace content
