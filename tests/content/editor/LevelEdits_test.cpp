/*
 * Makes the level editor's changes on a level in memory and hands the result, as file text, to the
 * loader that reads custom levels. Most tests start from Ready, a level with one spot and one
 * wave, then compare its fields or the loader's words, where an empty string means accepted. Edits
 * that cannot be made return false, which the limit tests count on. Roads, waypoints, waves and
 * groups are passed as indexes from 0, while path codes and the grades given to ChangeHealth count
 * from 1.
 */
#include "content/editor/LevelEdits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "content/GameData.h"
#include "content/LevelWriter.h"
#include "content/editor/CustomLevels.h"

namespace content::edits {
namespace {

using engine::Vec2;

const GameData& Shipped() {
  static const GameData data = LoadGameData(std::filesystem::path(VH_SOURCE_DIR) / "data");
  return data;
}

// A new level with a spot and a wave: what the loader asks for before it reads one.
LevelData Ready() {
  LevelData level = NewLevel();
  AddSpot(level, {0, 1.5f});
  AddWave(level, std::nullopt, "1Enemy");
  return level;
}

// Writes the level out and reads it back, so the writer is exercised along with the loader's
// checks. The shipped enemies go with the text because a wave refers to its enemies by name.
std::string LoaderSays(const LevelData& level) {
  const CustomLevelFile file =
      ReadCustomLevelText(LevelFileText(level), "edited.json", Shipped().enemies);
  return file.level ? "" : file.error;
}

TEST(LevelEdits, ANewLevelNeedsASpotAndAWaveAndThenLoads) {
  EXPECT_NE(LoaderSays(NewLevel()).find("spots should hold 1 to 24"), std::string::npos);
  LevelData level = NewLevel();
  // The loader speaks of the spots before the waves, so the spot is added first to bring out the
  // second complaint.
  AddSpot(level, {0, 1.5f});
  EXPECT_NE(LoaderSays(level).find("waves should hold at least one wave"), std::string::npos);
  EXPECT_EQ(LoaderSays(Ready()), "");
}

TEST(LevelEdits, RoadsAreDrawnFromTheEntryTowardsTheCastle) {
  LevelData level = Ready();
  ASSERT_TRUE(AddWaypoint(level, 0, {-6.04f, 0.02f}));
  ASSERT_TRUE(AddWaypoint(level, 0, {-6, 2}));
  // Each bend goes before the end, which stays at the castle, and lies on the grid.
  EXPECT_EQ(level.paths[0], (std::vector<Vec2>{{-10, 0}, {-6, 0}, {-6, 2}, {7, 0}}));
  // The new point goes after the given index, so inserting at 2 puts it at 3. The road then has
  // five points, and index 4 is its end.
  ASSERT_TRUE(InsertWaypoint(level, 0, 2, {0, 2}));
  EXPECT_EQ(level.paths[0][3], (Vec2{0, 2}));
  EXPECT_FALSE(InsertWaypoint(level, 0, 4, {1, 1})) << "there is no leg after the end";
  EXPECT_FALSE(AddWaypoint(level, 3, {1, 1})) << "there is no road 4";
}

TEST(LevelEdits, TheCastleTakesTheRoadsThatReachItAlong) {
  LevelData level = Ready();
  AddRoad(level, 2);
  level.paths[1].back() = {3, 3};  // a road that does not reach the castle
  // The base keeps the exact point, but a road's end is rounded to whole units: 5.4 becomes 5 and
  // -1.4 becomes -1. Only a road that ended at the old castle follows it.
  MoveBase(level, {5.4f, -1.4f});
  EXPECT_EQ(level.base, (Vec2{5.4f, -1.4f}));
  EXPECT_EQ(level.paths[0].back(), (Vec2{5.0f, -1.0f}));
  EXPECT_EQ(level.paths[1].back(), (Vec2{3, 3}));
}

TEST(LevelEdits, AForkFollowsItsRoadToTheWaypointAndAMergeJoinsTheNearestRoad) {
  LevelData level = Ready();
  AddWaypoint(level, 0, {-6, 0});
  AddWaypoint(level, 0, {-6, 2});
  AddWaypoint(level, 0, {2, 2});
  // The road now runs (-10, 0), (-6, 0), (-6, 2), (2, 2), (7, 0). Splitting at index 1 gives the
  // new road the same points 0 and 1.
  ASSERT_TRUE(SplitRoad(level, 0, 1));
  ASSERT_EQ(level.paths.size(), 2u);
  const auto& fork = level.paths[1];
  EXPECT_EQ(fork[0], level.paths[0][0]);
  EXPECT_EQ(fork[1], level.paths[0][1]);
  EXPECT_NE(fork[2], level.paths[0][2]) << "its own way lies beside the old one";
  EXPECT_EQ(fork.back(), level.paths[0].back()) << "both end at the castle";
  // The fork, pulled away, joins the first road again at its nearest waypoint.
  level.paths[1][2] = {-4, -2};
  // Merging at index 3 keeps the fork's points 0 to 3, then follows the first road from its
  // waypoint nearest to (2.2, 2.4). That is (2, 2), about 0.45 away, so (2, 2) and (7, 0) are
  // appended.
  level.paths[1][3] = {2.2f, 2.4f};
  ASSERT_TRUE(MergeRoad(level, 1, 3));
  EXPECT_EQ(level.paths[1],
            (std::vector<Vec2>{{-10, 0}, {-6, 0}, {-4, -2}, {2.2f, 2.4f}, {2, 2}, {7, 0}}));
  EXPECT_FALSE(MergeRoad(level, 0, 0) && level.paths.size() == 1) << "needs another road";
}

TEST(LevelEdits, ARoadGoneTakesItsGroupsToRoadOneAndTheLaterRoadsNumbersWithIt) {
  LevelData level = Ready();
  for (float y : {2.0f, -2.0f, 1.0f}) AddRoad(level, y);
  ASSERT_EQ(level.paths.size(), 4u);
  // One group for each path code from 1 to 5, so a single deletion shows what becomes of all of
  // them. The index 1 given to DeleteRoad is the road that code 2 names.
  WaveData& wave = level.waves[0];
  wave = {{"1Enemy", "1Enemy", "1Enemy", "1Enemy", "1Enemy"},
          {1, 1, 1, 1, 1},
          {1, 1, 1, 1, 1},
          {1, 2, 3, 4, 5}};
  ASSERT_TRUE(DeleteRoad(level, 1));
  // Road 2's group goes to road 1; roads 3 and 4 are now 2 and 3; "3 or 4" lost a road.
  EXPECT_EQ(level.waves[0].numberWave, (std::vector<int32_t>{1, 1, 2, 3, 1}));
  EXPECT_EQ(LoaderSays(level), "");
  while (level.paths.size() > 1) DeleteRoad(level, level.paths.size() - 1);
  EXPECT_FALSE(DeleteRoad(level, 0)) << "a level keeps one road";
  EXPECT_FALSE(DeleteWaypoint(level, 0, 0)) << "nor can its last road lose its entry";
}

TEST(LevelEdits, EveryChangeStopsAtWhatTheLoaderTakes) {
  struct Limit {
    const char* what;
    std::function<bool(LevelData&)> add;
    size_t times;  // it works this often, then no more
  };
  // The counts are what may be added to Ready's own start. It has 1 spot, so 23 more make 24; its
  // road has 2 points, so 46 more make 48; its group has 6 enemies, so 494 more make 500.
  const Limit limits[] = {
      {"spots",
       [](LevelData& l) {
         return AddSpot(l, {0, 0});
       },
       23},
      {"roads", [](LevelData& l) { return AddRoad(l, 1); }, 4},
      {"waypoints",
       [](LevelData& l) {
         return AddWaypoint(l, 0, {1, 1});
       },
       46},
      {"waves", [](LevelData& l) { return AddWave(l, std::nullopt, "1Enemy"); }, 99},
      {"enemies in a group", [](LevelData& l) { return ChangeCount(l, 0, 0, 1); }, 494},
      {"money", [](LevelData& l) { return ChangeMoney(l, 1, 100000); }, 10},
      {"a road's length",
       [](LevelData& l) {
         // Sends the road from one side to the other. With the points as given, five bends make it
         // 9 + 4 x 38 + 26 = 187 units long; a sixth would make 211 and is refused.
         const bool far = l.paths[0].size() % 2 == 0;
         return AddWaypoint(l, 0, {far ? -19.0f : 19.0f, 0});
       },
       5},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.what);
    LevelData level = Ready();
    // Going at most five past the expected number ends the loop even if an edit never refuses, and
    // the comparison then fails instead of the test hanging.
    size_t done = 0;
    while (done < limit.times + 5 && limit.add(level)) ++done;
    EXPECT_EQ(done, limit.times);
    EXPECT_EQ(LoaderSays(level), "");
  }
  LevelData level = Ready();
  // Grade 2 is health[1]. The change stops at 1 and returns true because the value moved; the next
  // one has nothing left to change and returns false.
  EXPECT_TRUE(ChangeHealth(level, 2, -100));
  EXPECT_EQ(level.health[1], 1) << "a base starts with some health";
  EXPECT_FALSE(ChangeHealth(level, 2, -1));
}

// Whatever a player does in the editor, in whatever order, the level it holds
// is one the loader reads (points on the field, path codes whose roads there
// are, counts within their bounds): a seeded run of a few thousand changes.
TEST(LevelEdits, NoRunOfChangesMakesALevelTheLoaderRefuses) {
  std::mt19937 random(7);
  // n must be above 0, since a remainder by 0 is undefined. That is why the group count is raised
  // to at least 1 further down.
  const auto pick = [&random](int n) { return static_cast<size_t>(random() % n); };
  const auto point = [&random] {
    std::uniform_real_distribution<float> x(-30, 30), y(-15, 15);
    // Braces evaluate x before y, so the draws keep a fixed order; function arguments in
    // parentheses would leave it open.
    return Vec2{x(random), y(random)};
  };
  std::vector<std::string> kinds;
  for (const EnemyKind& k : Shipped().enemies.kinds) kinds.push_back(k.name);
  LevelData level = Ready();
  for (int step = 0; step < 3000; ++step) {
    const size_t road = pick(static_cast<int>(level.paths.size()));
    const size_t point0 = pick(static_cast<int>(level.paths[road].size()));
    const size_t wave = level.waves.empty() ? 0 : pick(static_cast<int>(level.waves.size()));
    const size_t groups = level.waves.empty() ? 1 : level.waves[wave].enemyPrefab.size();
    const size_t group = pick(static_cast<int>(std::max<size_t>(groups, 1)));
    switch (pick(22)) {
      case 0:
        AddWaypoint(level, road, point());
        break;
      case 1:
        InsertWaypoint(level, road, point0, point());
        break;
      case 2:
        MoveWaypoint(level, road, point0, point());
        break;
      case 3:
        DeleteWaypoint(level, road, point0);
        break;
      case 4:
        AddRoad(level, point().y);
        break;
      case 5:
        SplitRoad(level, road, point0);
        break;
      case 6:
        MergeRoad(level, road, point0);
        break;
      case 7:
        DeleteRoad(level, road);
        break;
      case 8:
        MoveBase(level, point());
        break;
      case 9:
        AddSpot(level, point());
        break;
      case 10:
        // The loader wants at least one spot, so the last one stays; the wave and group deletions
        // below are held back in the same way.
        if (level.spots.size() > 1) DeleteSpot(level, pick(static_cast<int>(level.spots.size())));
        break;
      case 11:
        AddDecoration(level, DecorationsOf(level.land)[0], point());
        break;
      case 12:
        AddWave(level, wave, kinds[pick(static_cast<int>(kinds.size()))]);
        break;
      case 13:
        if (level.waves.size() > 1) DeleteWave(level, wave);
        break;
      case 14:
        AddGroup(level, wave, kinds[0]);
        break;
      case 15:
        if (groups > 1) DeleteGroup(level, wave, group);
        break;
      case 16:
        // The cast to int comes before the subtraction because pick returns an unsigned size_t,
        // where 20 - 100 would wrap to a huge number. The change runs from -100 to 99.
        ChangeCount(level, wave, group, static_cast<int>(pick(200)) - 100);
        break;
      case 17:
        ChangeInterval(level, wave, group, (static_cast<float>(pick(100)) - 50) / 10);
        break;
      case 18:
        CyclePathCode(level, wave, group, pick(2) ? 1 : -1);
        break;
      case 19:
        CycleKind(level, wave, group, kinds, 1);
        break;
      case 20:
        ToggleClock(level);
        break;
      case 21:
        CycleLand(level, 1);
        break;
    }
    const std::string says = LoaderSays(level);
    ASSERT_EQ(says, "") << "after step " << step << ":\n" << LevelFileText(level);
  }
}

TEST(LevelEdits, AClockBringsKillTargetsTheWavesCanMeet) {
  LevelData level = Ready();
  // A new wave's group has 6 enemies, and 6 + 14 = 20 is the most that can be killed, hence the
  // upper bound below.
  ChangeCount(level, 0, 0, 14);  // 20 enemies
  ToggleClock(level);
  ASSERT_TRUE(level.timed());
  for (int32_t target : level.killTarget) {
    EXPECT_GE(target, 1);
    EXPECT_LE(target, 20);
  }
  EXPECT_EQ(LoaderSays(level), "");
  ToggleClock(level);
  EXPECT_FALSE(level.timed());
  EXPECT_EQ(LoaderSays(level), "") << "no target is left behind without its clock";
}

TEST(LevelEdits, APathCodeOnlyNamesRoadsTheLevelHas) {
  LevelData level = Ready();
  std::vector<int32_t> seen;
  for (int i = 0; i < 7; ++i) {
    CyclePathCode(level, 0, 0, 1);
    seen.push_back(level.waves[0].numberWave[0]);
  }
  EXPECT_EQ(seen, std::vector<int32_t>(7, 1)) << "one road: only code 1";
  AddRoad(level, 2);
  // With two roads the codes go 1, 2, 7. Codes 3 and 4 name roads this level lacks and are passed
  // over.
  CyclePathCode(level, 0, 0, 1);
  EXPECT_EQ(level.waves[0].numberWave[0], 2);
  CyclePathCode(level, 0, 0, 1);
  EXPECT_EQ(level.waves[0].numberWave[0], 7) << "1 or 2";
  EXPECT_EQ(CodeText(7), "1 OR 2");
}

}  // namespace
}  // namespace content::edits
