#include "content/LevelData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "battle/GameManagerBehavior.h"
#include "content/DataError.h"
#include "content/Game.h"
#include "content/GameData.h"
#include "content/LevelHud.h"
#include "content/TowerCatalogLoader.h"
#include "content/art/Battlefield.h"
#include "content/art/Painters.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/RectLayout.h"
#include "services/AspectCam.h"
#include "tests/engine/StoreTestSupport.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(VH_SOURCE_DIR) / "data";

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
  DataDir() {
    fs::create_directories(dir_.path() / "levels");
    fs::copy_file(kShipped / "enemies.json", dir_.path() / "enemies.json");
    fs::copy_file(kShipped / "achievements.json", dir_.path() / "achievements.json");
  }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_.path() / relative) << text;
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  store_test::TempDir dir_;
};

std::string LoadError(const fs::path& dir) {
  try {
    LoadGameData(dir);
  } catch (const DataError& e) {
    return e.what();
  }
  return "(loaded)";
}

struct BadLevel {
  const char* what;
  std::function<void(json&)> spoil;
  std::string message;  // after "levels/level01.json: "; details may follow
};

TEST(LevelFile, EachMistakeNamesTheFileAndTheField) {
  const BadLevel cases[] = {
      {"parallel lists",
       [](json& l) {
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
      // The format's limits, each far above any real level.
      {"crowded wave",
       [](json& l) {
         l["waves"][1]["maxEnemies"] = {250, 250, 1};
       },
       "waves[1].maxEnemies adds up to 501 enemies; a wave may hold at most 500"},
      {"too many groups",
       [](json& l) {
         json& w = l["waves"][0];
         for (int i = 0; i < 50; ++i)
           for (const char* key : {"enemyPrefab", "spawnInterval", "maxEnemies", "numberWave"})
             w[key].push_back(w[key][0]);
       },
       "waves[0].enemyPrefab should hold at most 50 enemy groups, has 51"},
      {"too many waves",
       [](json& l) {
         for (int i = 0; i < 99; ++i) l["waves"].push_back(l["waves"][0]);
       },
       "waves should hold at most 100 waves, has 101"},
      {"too many enemies in all",
       [](json& l) {
         l["waves"] = json::array();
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
         for (int i = 0; i < 11; ++i) l["paths"][0].push_back({i % 2 ? 19 : -19, i - 5});
       },
       "paths[0] is 381 units long; a path may be at most 200"},
      {"too many decorations",
       [](json& l) {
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
  for (const BadLevel& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir data;
    json level = ValidLevel();
    c.spoil(level);
    data.Write("levels/level01.json", level.dump());
    const std::string file = (data.path() / "levels" / "level01.json").string();
    const std::string message = LoadError(data.path());
    EXPECT_TRUE(message.starts_with(file + ": " + c.message)) << message;
  }
}

TEST(LevelFile, BrokenJsonAndGapsInTheNumberingStopTheLoad) {
  DataDir data;
  data.Write("levels/level01.json", ValidLevel().dump());
  data.Write("levels/level02.json", "{ \"name\": ");
  EXPECT_NE(LoadError(data.path()).find("level02.json: is not valid JSON"), std::string::npos);
  data.Write("levels/level02.json", ValidLevel().dump());
  data.Write("levels/level04.json", ValidLevel().dump());
  EXPECT_NE(LoadError(data.path()).find("level04.json: is out of sequence"), std::string::npos);
}

TEST(LevelFile, AValidLevelReadsAsWritten) {
  DataDir data;
  json level = ValidLevel();
  level["timeUp"] = 120;
  data.Write("levels/level01.json", level.dump());
  const GameData game = LoadGameData(data.path());
  ASSERT_EQ(game.levels.size(), 1u);
  const LevelData& l = game.levels[0];
  EXPECT_EQ(l.number, 1);
  EXPECT_EQ(l.paths.size(), 2u);
  EXPECT_EQ(l.spots[1], (engine::Vec2{2, -1.5f}));
  EXPECT_EQ(l.money[2], 160);
  EXPECT_EQ(l.timeBetweenWaves, 5) << "the default";
  EXPECT_TRUE(l.timed());
  EXPECT_EQ(l.maxGroups(), 3u);
  EXPECT_EQ(l.waves[1].numberWave, (std::vector<int32_t>{7, 2, 1}));
  // A file that names no land, as every one written before the lands and a
  // player's own, is a meadow with the meadow's castle and no water.
  EXPECT_EQ(l.land, Land::Meadow);
  EXPECT_EQ(l.castle, "base");
  EXPECT_TRUE(l.water.empty());
}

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
    level["water"] = {
        {{"course", {{-1, 5}, {0, 0}, {1, -5}}}, {"width", 0.8}, {"crossing", "ford"}},
        {{"course", {{3, 5}, {3, -5}}}, {"kind", "marsh"}}};
    data.Write("levels/level01.json", level.dump());
    const LevelData l = LoadGameData(data.path()).levels.at(0);
    EXPECT_EQ(l.land, c.land);
    EXPECT_EQ(l.castle, c.castle);
    ASSERT_EQ(l.water.size(), 2u);
    EXPECT_EQ(l.water[0].course[2], (engine::Vec2{1, -5}));
    EXPECT_FLOAT_EQ(l.water[0].width, 0.8f);
    EXPECT_EQ(l.water[0].crossing, Water::Crossing::Ford);
    EXPECT_EQ(l.water[0].kind, Water::Kind::Stream);
    EXPECT_FLOAT_EQ(l.water[1].width, 1.5f) << "the default";
    EXPECT_EQ(l.water[1].kind, Water::Kind::Marsh);
    EXPECT_EQ(l.water[1].crossing, Water::Crossing::Bridge);
  }
}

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
    data.Write("levels/level01.json", ValidLevel().dump());
    json enemies = json::parse(store_test::ReadFile(kShipped / "enemies.json"));
    c.spoil(enemies);
    data.Write("enemies.json", enemies.dump());
    EXPECT_EQ(LoadError(data.path()), (data.path() / "enemies.json").string() + ": " + c.message);
  }
}

// A message says which numbers a field takes ("from 0.05 to 20"); the ends it names are taken,
// though 0.05 and 0.1 have no exact float and the file's decimal lies a hair outside it.
TEST(DataFiles, TheEndsOfEveryRangeAMessageNamesAreTaken) {
  struct Edge {
    const char* what;
    std::function<void(json& enemies, json& level, json& towers)> set;
  };
  const Edge cases[] = {
      {"slowest enemy", [](json& e, json&, json&) { e["kinds"]["1Enemy"]["speed"] = 0.05; }},
      {"fastest enemy", [](json& e, json&, json&) { e["kinds"]["1Enemy"]["speed"] = 20; }},
      {"shortest clock", [](json&, json& l, json&) { l["timeUp"] = 1; }},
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
    EXPECT_EQ(LoadError(data.path()), "(loaded)");
    EXPECT_NO_THROW(LoadTowerCatalog(data.path() / "towers.json"));
  }
}

// --- the shipped levels -------------------------------------------------------

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = b - a;
  const float length2 = d.LengthSquared();
  float t = length2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + d * t)).Length();
}

class Shipped : public ::testing::Test {
 protected:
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
    EXPECT_EQ(level.timed(), n == 4 || n == 9 || n == 13 || n == 20) << level.file;
    if (level.paths.size() >= 3) ++manyRoads;
    if (!level.timed()) continue;
    // A clock level is only winnable if it sends more enemies than its
    // hardest kill target.
    int32_t enemies = 0;
    for (const WaveData& w : level.waves)
      for (int32_t count : w.maxEnemies) enemies += count;
    EXPECT_GT(enemies, vornhold::GameManagerBehavior::KillTarget(n, 3) + 20) << level.file;
  }
  EXPECT_GE(manyRoads, 6) << "levels with three or more roads";
  const EnemyKind* splitter = data->enemies.Find("9Enemy");
  ASSERT_NE(splitter, nullptr);
  const EnemyKind* child = data->enemies.Find(splitter->splitsInto);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(child->splitsInto.empty());
}

// A road is about 1.1 units wide and a spot 1 unit: a spot closer than that
// to a road's middle would stand on it.
TEST_F(Shipped, EverySpotStandsOffTheRoadsApartAndOnScreen) {
  constexpr float kClearOfRoad = 1.1f;
  for (const LevelData& level : data->levels) {
    SCOPED_TRACE(level.file);
    for (size_t s = 0; s < level.spots.size(); ++s) {
      const engine::Vec2 spot = level.spots[s];
      for (const auto& path : level.paths)
        for (size_t i = 0; i + 1 < path.size(); ++i)
          EXPECT_GE(SegmentDistance(spot, path[i], path[i + 1]), kClearOfRoad) << "spot " << s;
      for (size_t t = s + 1; t < level.spots.size(); ++t)
        EXPECT_GE((spot - level.spots[t]).Length(), 1.05f) << "spots " << s << " and " << t;
      EXPECT_LE(std::abs(spot.x) + 0.5f, 8.89f) << "spot " << s;
      EXPECT_LE(std::abs(spot.y) + 0.5f, 5.0f) << "spot " << s;
    }
  }
}

// Enemies show the template's east-facing sprite until their first
// waypoint, so every road starts off screen heading east.
TEST_F(Shipped, EveryRoadEntersFromTheLeftAndEndsAtTheBase) {
  for (const LevelData& level : data->levels) {
    SCOPED_TRACE(level.file);
    for (const auto& path : level.paths) {
      EXPECT_LT(path[0].x, -8.89f);
      EXPECT_EQ(path[0].y, path[1].y);
      EXPECT_GT(path[1].x, path[0].x);
      EXPECT_LT((path.back() - level.base).Length(), 1.0f);
    }
  }
}

// The battle HUD at 16:9, in world units: the top bar, the toolbar under its
// right end, the next-wave button in the bottom right corner, the palette at
// the bottom centre and the special weapon's button in the bottom left corner.
struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
constexpr Box kTopBar{-8.9f, 3.22f, 8.9f, 5.0f};
constexpr Box kToolbar{4.78f, 2.22f, 8.9f, 3.78f};
constexpr Box kNextWave{6.25f, -5.0f, 8.9f, -3.65f};
constexpr Box kPalette{-3.11f, -5.0f, 3.11f, -3.61f};
constexpr Box kSpecialWeapon{-8.9f, -5.0f, -6.95f, -2.85f};

float RoadDistance(const LevelData& level, engine::Vec2 p) {
  float nearest = 1e9f;
  for (const auto& path : level.paths)
    for (size_t i = 0; i + 1 < path.size(); ++i)
      nearest = std::min(nearest, SegmentDistance(p, path[i], path[i + 1]));
  return nearest;
}

// Whether the segment a-b passes through the box (clipped against each slab).
bool Crosses(engine::Vec2 a, engine::Vec2 b, const Box& box) {
  float t0 = 0, t1 = 1;
  const float d[] = {b.x - a.x, b.y - a.y}, from[] = {a.x, a.y};
  const float lo[] = {box.x0, box.y0}, hi[] = {box.x1, box.y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float enter = (lo[axis] - from[axis]) / d[axis], leave = (hi[axis] - from[axis]) / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
    if (t0 > t1) return false;
  }
  return true;
}

// How near any of the lines comes to a box. Apart, a segment and a box are
// nearest at an end of the one or a corner of the other.
float DistanceToBox(const std::vector<std::vector<engine::Vec2>>& lines, const Box& box) {
  const engine::Vec2 corners[] = {
      {box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}};
  const auto toBox = [&box](engine::Vec2 p) {
    return std::hypot(std::max({box.x0 - p.x, 0.0f, p.x - box.x1}),
                      std::max({box.y0 - p.y, 0.0f, p.y - box.y1}));
  };
  float nearest = 1e9f;
  for (const auto& path : lines) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const engine::Vec2 a = path[i], b = path[i + 1];
      if (Crosses(a, b, box)) return 0;
      nearest = std::min({nearest, toBox(a), toBox(b)});
      for (const engine::Vec2& c : corners) nearest = std::min(nearest, SegmentDistance(c, a, b));
    }
  }
  return nearest;
}

Box DecorationBox(const DecoData& deco) {
  return art::DecorationStandsTall(deco.sprite)
             ? Box{deco.at.x - 0.7f, deco.at.y - 0.32f, deco.at.x + 0.7f, deco.at.y + 1.28f}
             : Box{deco.at.x - 0.45f, deco.at.y - 0.3f, deco.at.x + 0.45f, deco.at.y + 0.5f};
}

Box CastleBox(const LevelData& level) {
  // The castle is 2.4 x 2.8 with its foot 0.78 below its point.
  return {level.base.x - 1.2f, level.base.y - 0.78f, level.base.x + 1.2f, level.base.y + 2.02f};
}

// Trees, rocks and bushes stand on the ground, clear of the roads (half a road
// plus half a sprite) and of the HUD; the castle stands clear of every HUD
// button; a tower's upgrade panel, which opens above its spot, never opens
// under the toolbar, where its buttons could not be pressed.
TEST_F(Shipped, DecorationsBasesAndPanelsKeepClearOfRoadsAndHud) {
  for (const LevelData& level : data->levels) {
    SCOPED_TRACE(level.file);
    for (const DecoData& deco : level.deco) {
      const bool tree = art::DecorationStandsTall(deco.sprite);
      const Box box = DecorationBox(deco);
      EXPECT_GE(RoadDistance(level, deco.at), 1.2f) << deco.sprite << " on a road";
      if (tree) {
        EXPECT_GE(RoadDistance(level, deco.at + engine::Vec2{0, 0.9f}), 1.2f)
            << deco.sprite << "'s crown over a road";
      }
      for (const Box& hud : {kTopBar, kToolbar, kNextWave, kPalette, kSpecialWeapon})
        EXPECT_FALSE(box.Overlaps(hud)) << deco.sprite << " under the HUD";
    }
    for (const Box& hud : {kTopBar, kToolbar, kNextWave, kPalette, kSpecialWeapon})
      EXPECT_FALSE(CastleBox(level).Overlaps(hud)) << "the castle under the HUD";
    for (size_t s = 0; s < level.spots.size(); ++s) {
      const engine::Vec2 at = level.spots[s];
      const Box buttons{at.x - 1.94f, at.y + 0.6f, at.x + 1.94f, at.y + 1.6f};
      EXPECT_FALSE(buttons.Overlaps(kToolbar)) << "spot " << s;
      // A drop on a spot under the special weapon's or the next-wave button
      // would land on the button.
      for (const Box& button : {kSpecialWeapon, kNextWave})
        EXPECT_FALSE((Box{at.x - 0.5f, at.y - 0.5f, at.x + 0.5f, at.y + 0.5f}.Overlaps(button)))
            << "spot " << s;
    }
  }
}

// Where roads cross a stretch of water, once for each place however many
// roads share the leg there.
std::vector<engine::Vec2> Crossings(const LevelData& level, const Water& water) {
  std::vector<engine::Vec2> found;
  for (const auto& road : level.paths) {
    for (size_t i = 0; i + 1 < road.size(); ++i) {
      for (size_t j = 0; j + 1 < water.course.size(); ++j) {
        const engine::Vec2 a = road[i], r = road[i + 1] - a, c = water.course[j],
                           w = water.course[j + 1] - c;
        const float denom = r.x * w.y - r.y * w.x;
        if (denom == 0) continue;
        const float t = ((c.x - a.x) * w.y - (c.y - a.y) * w.x) / denom;
        const float u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / denom;
        if (t < 0 || t > 1 || u < 0 || u > 1) continue;
        const engine::Vec2 at = a + r * t;
        bool seen = false;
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
  std::map<Land, int> levelsOf;
  for (const LevelData& level : data->levels) {
    ++levelsOf[level.land];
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
    ASSERT_FALSE(level.water.empty());
    EXPECT_EQ(level.water[0].kind, p.kind);
    EXPECT_EQ(level.water[0].crossing, p.crossing);
    EXPECT_GE(Crossings(level, level.water[0]).size(), p.crossings);
  }
}

// Water lies on open ground: no spot or castle stands in it or on its bank
// (a tenth of a unit beside it), and no decoration in it.
TEST_F(Shipped, WaterKeepsClearOfSpotsTheCastleAndDecorations) {
  for (const LevelData& level : data->levels) {
    for (const Water& water : level.water) {
      SCOPED_TRACE(level.file);
      const float clear = water.width / 2 + 0.1f;
      for (size_t s = 0; s < level.spots.size(); ++s) {
        const engine::Vec2 at = level.spots[s];
        EXPECT_GE(
            DistanceToBox({water.course}, {at.x - 0.5f, at.y - 0.5f, at.x + 0.5f, at.y + 0.5f}),
            clear)
            << "spot " << s;
      }
      EXPECT_GE(DistanceToBox({water.course}, CastleBox(level)), clear) << "the castle";
      for (const DecoData& deco : level.deco)
        EXPECT_GE(DistanceToBox({water.course}, DecorationBox(deco)), water.width / 2)
            << deco.sprite;
    }
  }
}

// The landscape screens the camera is fitted to, from 4:3 to 21:9, with the
// shapes between its tuned ones.
struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{2048, 1536}, {1400, 1000}, {2880, 1920}, {1920, 1200},
                               {1280, 768},  {1024, 600},  {1920, 1080}, {2160, 1080},
                               {2220, 1080}, {2340, 1080}, {2400, 1080}, {2560, 1080}};

float CameraSize(const Screen& screen) {
  return vornhold::AspectCam::OrthographicSizeFor(
      vornhold::AspectCam::ScreenRatio(screen.width, screen.height));
}

// A spot is played on every screen shape: the whole 1 x 1 square in sight,
// with some room (0.54 units at the narrowest view, the tower's foot and a
// finger's hold) above the bottom edge, and clear of the buttons that stand
// in the bottom corners, the palette at the bottom centre and the kill count
// in the top left corner. Those are sized in the canvas's 720 rows, so they
// cover more of the field the less of it the camera shows.
TEST_F(Shipped, EverySpotIsWhollyInSightAndFreeOfTheBottomButtonsOnEveryScreen) {
  float smallest = 1e9f;
  for (const Screen& screen : kScreens) smallest = std::min(smallest, CameraSize(screen));
  const float lowest = -smallest + 0.54f;  // a spot's bottom edge
  for (const Screen& screen : kScreens) {
    const float size = CameraSize(screen);
    const float perUnit = 720 / (2 * size);
    const float halfWidth = size * static_cast<float>(screen.width) / screen.height;
    const float bottom = -size;
    const Box palette{-224 / perUnit, bottom, 224 / perUnit, bottom + 100 / perUnit};
    const Box nextWave{halfWidth - 186 / perUnit, bottom, halfWidth, bottom + 94 / perUnit};
    const Box special{-halfWidth, bottom, -halfWidth + 140 / perUnit, bottom + 155 / perUnit};
    // The safe area's margin (and a notch's beyond 2:1), then the kill row:
    // "KILL 999", or a timed level's "KILL 99 / 140" and its clock.
    const float side = 12 + (static_cast<float>(screen.width) / screen.height > 2 ? 44 : 0);
    for (const LevelData& level : data->levels) {
      const float killsWidth = level.timed() ? 328 : 120;
      const Box kills{-halfWidth + (side + 8) / perUnit, size - (12 + 92) / perUnit,
                      -halfWidth + (side + 8 + killsWidth) / perUnit, size};
      for (size_t s = 0; s < level.spots.size(); ++s) {
        const engine::Vec2 at = level.spots[s];
        SCOPED_TRACE(level.file + " spot " + std::to_string(s) + " at " +
                     std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const Box spot{at.x - 0.5f, at.y - 0.5f, at.x + 0.5f, at.y + 0.5f};
        EXPECT_GE(spot.y0, lowest);
        EXPECT_LE(spot.y1, size);
        EXPECT_GE(spot.x0, -halfWidth);
        EXPECT_LE(spot.x1, halfWidth);
        EXPECT_FALSE(spot.Overlaps(palette)) << "under the palette";
        EXPECT_FALSE(spot.Overlaps(nextWave)) << "under NEXT WAVE";
        EXPECT_FALSE(spot.Overlaps(special)) << "under the special weapon's button";
        EXPECT_FALSE(spot.Overlaps(kills)) << "under the kill count";
      }
    }
  }
}

// Every item of the battle HUD as the level shows it on one screen, in world
// units: each object tagged HUD, shown or waiting to be shown (the countdown
// between waves, a timed level's clock, the special weapon's button), that
// lies on the screen. The tower panel is left out: it opens over the spot
// tapped, wherever that is.
std::vector<Box> HudInWorld(const GameData& shipped, int level, const Screen& screen) {
  engine::ProgressStore store;
  store.SetInt("Grade", 2);
  engine::Engine game;
  game.SetStore(store);
  game.SetWindowSize(screen.width, screen.height);
  RegisterGame(game, std::shared_ptr<const GameData>(&shipped, [](const GameData*) {}));
  game.LoadSceneNow(level);
  game.RunTicks(2);
  const engine::Camera* camera = engine::Camera::main(game);
  std::vector<Box> boxes;
  const engine::ScreenRect bounds{0, 0, static_cast<float>(game.screenWidth()),
                                  static_cast<float>(game.screenHeight())};
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
    if (object.name() == "panel_control") return;
    if (object.CompareTag(content::kHudTag)) {
      const engine::ScreenRect r = engine::ScreenRectOf(object);
      if (!r.empty() && !bounds.Intersect(r).empty()) {
        const engine::Vec2 a = camera->ScreenPointToWorld({r.x, r.y + r.height});
        const engine::Vec2 b = camera->ScreenPointToWorld({r.x + r.width, r.y});
        boxes.push_back({a.x, a.y, b.x, b.y});
      }
    }
    for (const auto& child : object.children()) visit(*child);
  };
  for (const auto& root : game.activeScene().roots()) visit(*root);
  return boxes;
}

// Enemies walk the roads under nothing: on every screen shape no road, its
// border included, runs under a HUD item, where a player could neither see
// what walks there nor drop a tower beside it.
TEST_F(Shipped, EveryRoadRunsClearOfTheHudOnEveryScreen) {
  for (const Screen& screen : kScreens) {
    for (const LevelData& level : data->levels) {
      const std::vector<Box> hud = HudInWorld(*data, level.number, screen);
      EXPECT_GE(hud.size(), 10u) << "the HUD was found";
      for (const Box& box : hud) {
        // A road whose border meets an item's edge is clear of it.
        EXPECT_GE(DistanceToBox(level.paths, box), kRoadDrawnWidth / 2 - 1e-3f)
            << level.file << " at " << screen.width << "x" << screen.height << ": a road under ["
            << box.x0 << ", " << box.y0 << ", " << box.x1 << ", " << box.y1 << "]";
      }
    }
  }
}

TEST_F(Shipped, WithoutTowersTheBaseFallsAtEveryGrade) {
  for (const LevelData& level : data->levels) {
    int32_t damage = 0;
    for (const WaveData& w : level.waves)
      for (size_t g = 0; g < w.enemyPrefab.size(); ++g)
        damage += w.maxEnemies[g] * (w.enemyPrefab[g] == "9Enemy" ? 3 : 1);
    for (int32_t health : level.health) EXPECT_GT(damage, 2 * health) << level.file;
  }
}

}  // namespace
}  // namespace content
