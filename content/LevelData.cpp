/*
 * Builds a LevelData from a level's JSON, stopping at the first fault with a DataError that names
 * the field. LoadLevel and ReadLevelText differ only in where the text comes from; both end in
 * ReadLevel, which fills the level section by section through the helpers above it. Some sections
 * depend on earlier ones: the castle's default needs the land, the kill target needs the clock,
 * and the waves need the number of paths. Optional fields left out keep the defaults of the
 * structs they belong to.
 */
#include "content/LevelData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/PathCode.h"
#include "content/EnemyData.h"
#include "content/JsonReader.h"
#include "engine/core/JsonText.h"

namespace content {

namespace {

using Json = nlohmann::json;
using R = JsonReader;

constexpr int kMaxSpots = LevelData::kMaxSpots;
constexpr float kMaxInterval = LevelData::kMaxInterval;
// The highest path code a group may carry; ReadWave also checks that the level has the paths the
// code needs.
constexpr int32_t kMaxPathCode = 7;
// What the format accepts, far above any real level (the shipped ones have at most 10 waves of
// 9 groups, 115 enemies a wave, 654 a level, 14 waypoints and 43 units a path, 8 decorations,
// every point within x -10..10 and y -4.6..4.6), so a hostile file cannot stall the battle or
// the loading: the ground's painting and the enemies' walk grow with the roads' length, and a
// road of 256 waypoints across ±999 took 12 s to its first frame and a quarter of an hour in the
// simulator. The numbers are LevelData's, which the editor keeps to as well.
constexpr int32_t kMaxGroupSize = LevelData::kMaxGroupSize;
constexpr size_t kMaxWaves = LevelData::kMaxWaves;
constexpr size_t kMaxGroups = LevelData::kMaxGroups;
constexpr int64_t kMaxEnemiesPerWave = LevelData::kMaxEnemiesPerWave;
constexpr int64_t kMaxEnemiesPerLevel = LevelData::kMaxEnemiesPerLevel;
constexpr size_t kMaxWaypoints = LevelData::kMaxWaypoints;
constexpr float kMaxPathLength = LevelData::kMaxPathLength;
constexpr float kFieldHalfWidth = LevelData::kFieldHalfWidth;
constexpr float kFieldHalfHeight = LevelData::kFieldHalfHeight;
constexpr size_t kMaxDecorations = LevelData::kMaxDecorations;
constexpr int32_t kMaxMoney = LevelData::kMaxMoney;
constexpr int32_t kMaxHealth = LevelData::kMaxHealth;
// The limits on water are kept here and not in LevelData, unlike those above.
constexpr size_t kMaxWaters = 16;
constexpr size_t kMaxCoursePoints = 64;

// Holds a point to the field, x within ±20 and y within ±12, in place of the reader's wider
// default.
engine::Vec2 FieldPoint(const R& r, const Json& v, const std::string& path) {
  return r.Point(v, path, kFieldHalfWidth, kFieldHalfHeight);
}

std::vector<engine::Vec2> ReadPolyline(const R& r, const Json& v, const std::string& path) {
  r.RequireArray(v, path);
  if (v.size() < 2) r.Fail(path, "needs at least 2 waypoints, has " + std::to_string(v.size()));
  r.MaxEntries(v, path, kMaxWaypoints, "waypoints");
  std::vector<engine::Vec2> points;
  double length = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    points.push_back(FieldPoint(r, v[i], R::At(path, i)));
    // Sums the straight stretches between neighbours: (0,0), (3,4), (3,10) gives 5 + 6 = 11.
    if (i > 0) length += (points[i] - points[i - 1]).Length();
  }
  // Few waypoints can still make a long road, so length has its own limit beside the count. The
  // message rounds up, so 200.3 is shown as 201 and not as the 200 that is allowed.
  if (length > kMaxPathLength)
    r.Fail(path, "is " + std::to_string(static_cast<int>(std::ceil(length))) +
                     " units long; a path may be at most " +
                     std::to_string(static_cast<int>(kMaxPathLength)));
  return points;
}

// Reads a required top-level list with one number per grade, so the key is the whole path: with a
// min of 1, [20, 0, 10] under "health" fails at "health[1]".
std::array<int32_t, LevelData::kGrades> ReadPerGrade(const R& r, const Json& root,
                                                     std::string_view key, int32_t min,
                                                     int32_t max) {
  const Json& v = r.Require(root, "", key);
  if (!v.is_array() || v.size() != LevelData::kGrades)
    r.Fail(key, "should be 3 whole numbers [Easy, Medium, Hard], got " + engine::DescribeJson(v));
  std::array<int32_t, LevelData::kGrades> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = r.Int(v[i], R::At(key, i), min, max);
  return out;
}

// Checks one wave and copies it into four parallel lists, where index g means the same group in
// each. enemyPrefab sets the number of groups, and the other three lists must match it. pathCount
// is the number of paths already read for the level.
WaveData ReadWave(const R& r, const Json& v, const std::string& path, const EnemyTable& enemies,
                  size_t pathCount) {
  r.RequireObject(v, path);
  r.OnlyKnown(v, path, {"enemyPrefab", "spawnInterval", "maxEnemies", "numberWave"});
  const std::string kinds = R::At(path, "enemyPrefab");
  const Json& prefab = r.Require(v, path, "enemyPrefab");
  r.RequireArray(prefab, kinds);
  r.MaxEntries(prefab, kinds, kMaxGroups, "enemy groups");
  // All three lists are proved present and of equal length before the loop below, which indexes
  // them directly; on a const Json, a missing key or an index past the end is undefined behaviour,
  // not an exception.
  for (const char* key : {"spawnInterval", "maxEnemies", "numberWave"}) {
    const Json& list = r.Require(v, path, key);
    r.RequireArray(list, R::At(path, key));
    if (list.size() != prefab.size())
      r.Fail(R::At(path, key), "has " + std::to_string(list.size()) + " entries, enemyPrefab has " +
                                   std::to_string(prefab.size()));
  }
  WaveData w;
  for (size_t g = 0; g < prefab.size(); ++g) {
    const std::string at = R::At(kinds, g);
    std::string name = r.String(prefab[g], at);
    // Looked up before the name is moved into the wave, since the message still needs it.
    if (!enemies.Find(name))
      r.Fail(at, "names \"" + name + "\", which is not a kind of enemies.json");
    w.enemyPrefab.push_back(std::move(name));
    w.spawnInterval.push_back(
        r.Number(v["spawnInterval"][g], R::At(R::At(path, "spawnInterval"), g), 0, kMaxInterval));
    w.maxEnemies.push_back(
        r.Int(v["maxEnemies"][g], R::At(R::At(path, "maxEnemies"), g), 0, kMaxGroupSize));
    const std::string codeAt = R::At(R::At(path, "numberWave"), g);
    const int32_t code = r.Int(v["numberWave"][g], codeAt, 1, kMaxPathCode);
    // A code can send a group along more than one path, and each has to exist. Path numbers count
    // from 1, so with 2 paths a needed 2 passes and a needed 3 is refused.
    for (const int32_t needed : vornhold::RoadsOfCode(code))
      if (static_cast<size_t>(needed) > pathCount)
        r.Fail(codeAt, "is " + std::to_string(code) + ", which sends enemies along path " +
                           std::to_string(needed) + ", but the level has " +
                           std::to_string(pathCount) + " path(s)");
    w.numberWave.push_back(code);
  }
  int64_t inWave = 0;
  for (int32_t count : w.maxEnemies) inWave += count;
  // Groups that pass one by one can still be too many together: two groups of 300 are each under
  // 500 but make a wave of 600, which is refused.
  if (inWave > kMaxEnemiesPerWave)
    r.Fail(R::At(path, "maxEnemies"), "adds up to " + std::to_string(inWave) +
                                          " enemies; a wave may hold at most " +
                                          std::to_string(kMaxEnemiesPerWave));
  return w;
}

// Reads the stretches of water in file order. Only the course is required; width, kind and
// crossing keep the defaults of Water when left out.
std::vector<Water> ReadWater(const R& r, const Json& list) {
  r.RequireArray(list, "water");
  r.MaxEntries(list, "water", kMaxWaters, "stretches of water");
  std::vector<Water> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string at = R::At("water", i);
    const Json& v = list[i];
    r.RequireObject(v, at);
    r.OnlyKnown(v, at, {"course", "width", "kind", "crossing"});
    Water w;
    const std::string course = R::At(at, "course");
    const Json& points = r.Require(v, at, "course");
    r.RequireArray(points, course);
    if (points.size() < 2)
      r.Fail(course, "needs at least 2 points, has " + std::to_string(points.size()));
    r.MaxEntries(points, course, kMaxCoursePoints, "points");
    // Course points use the reader's default range of ±1000 and not FieldPoint, so a stretch may
    // run far beyond the field's edges.
    for (size_t k = 0; k < points.size(); ++k)
      w.course.push_back(r.Point(points[k], R::At(course, k)));
    if (const Json* width = r.Optional(v, "width"))
      w.width = r.Number(*width, R::At(at, "width"), 0.3f, 4);
    if (const Json* kind = r.Optional(v, "kind")) {
      const std::string name = r.String(*kind, R::At(at, "kind"));
      const auto known = WaterKindNamed(name);
      // A name that is text but not a known kind is refused here rather than falling back to the
      // default.
      if (!known)
        r.Fail(R::At(at, "kind"), "should be \"stream\" or \"marsh\", got \"" + name + "\"");
      w.kind = *known;
    }
    if (const Json* crossing = r.Optional(v, "crossing")) {
      const std::string name = r.String(*crossing, R::At(at, "crossing"));
      const auto known = CrossingNamed(name);
      if (!known)
        r.Fail(R::At(at, "crossing"),
               "should be \"bridge\", \"ford\" or \"broken\", got \"" + name + "\"");
      w.crossing = *known;
    }
    out.push_back(std::move(w));
  }
  return out;
}

}  // namespace

// Gives 0 when there are no waves.
size_t LevelData::maxGroups() const {
  size_t groups = 0;
  for (const WaveData& w : waves) groups = std::max(groups, w.enemyPrefab.size());
  return groups;
}

namespace {

// Root must be an object, which JsonReader's Parse has already made sure of. The level is returned
// only if all sections pass, so a caller never receives one that is half filled.
LevelData ReadLevel(const R& r, const Json& root, int32_t number, const EnemyTable& enemies) {
  // Done first, so a misspelt optional field is reported instead of quietly leaving its default in
  // place.
  r.OnlyKnown(root, "",
              {"name", "author", "land", "castle", "paths", "base", "spots", "money", "health",
               "timeBetweenWaves", "timeUp", "killTarget", "waves", "deco", "water"});
  LevelData level;
  // The label used in messages is stored as the level's file, not the path it was read from.
  level.file = r.file();
  level.number = number;
  level.name = r.String(r.Require(root, "", "name"), "name");
  if (const Json* author = r.Optional(root, "author")) level.author = r.String(*author, "author");
  // A file written before the lands (or by a player) is a meadow.
  if (const Json* land = r.Optional(root, "land")) {
    const std::string name = r.String(*land, "land");
    const std::optional<Land> known = LandNamed(name);
    if (!known) r.Fail("land", "should be one of " + LandNames() + ", got \"" + name + "\"");
    level.land = *known;
  }
  // Set after the land is known, replacing the struct's default, which is the Meadow's castle; a
  // castle named in the file then overrides it.
  level.castle = CastleSprite(level.land);
  if (const Json* castle = r.Optional(root, "castle")) {
    const std::string name = r.String(*castle, "castle");
    const std::optional<std::string> sprite = CastleSpriteNamed(name);
    if (!sprite) r.Fail("castle", "should be one of " + CastleNames() + ", got \"" + name + "\"");
    level.castle = *sprite;
  }

  const Json& paths = r.Require(root, "", "paths");
  r.RequireArray(paths, "paths");
  if (paths.empty() || paths.size() > LevelData::kMaxPaths)
    r.Fail("paths", "should hold 1 to 5 paths, has " + std::to_string(paths.size()));
  // Read before the waves, whose path codes are checked against the number of paths.
  for (size_t i = 0; i < paths.size(); ++i)
    level.paths.push_back(ReadPolyline(r, paths[i], R::At("paths", i)));

  level.base = FieldPoint(r, r.Require(root, "", "base"), "base");

  const Json& spots = r.Require(root, "", "spots");
  r.RequireArray(spots, "spots");
  if (spots.empty() || spots.size() > kMaxSpots)
    r.Fail("spots", "should hold 1 to " + std::to_string(kMaxSpots) + " build spots, has " +
                        std::to_string(spots.size()));
  for (size_t i = 0; i < spots.size(); ++i)
    level.spots.push_back(FieldPoint(r, spots[i], R::At("spots", i)));

  // A level may start with no money, but each grade needs at least 1 health.
  level.money = ReadPerGrade(r, root, "money", 0, kMaxMoney);
  level.health = ReadPerGrade(r, root, "health", 1, kMaxHealth);
  // When left out, the gap stays 5 and the clock stays 0, which timed() takes as a level without a
  // clock. A written timeUp must be at least 1, so writing the field always makes the level timed.
  if (const Json* gap = r.Optional(root, "timeBetweenWaves"))
    level.timeBetweenWaves = r.Int(*gap, "timeBetweenWaves", 1, LevelData::kMaxTimeBetweenWaves);
  if (const Json* clock = r.Optional(root, "timeUp"))
    level.timeUp = r.Number(*clock, "timeUp", 1, LevelData::kMaxTimeUp);
  // A clock without a target would win every such level when it runs out.
  const Json* target = r.Optional(root, "killTarget");
  if (level.timed() && !target)
    r.Fail("killTarget",
           "is missing (a level with timeUp needs the kills to reach by the end "
           "of its clock, [Easy, Medium, Hard])");
  // Together with the check above, this makes the clock and the target come as a pair or not at
  // all.
  if (target && !level.timed()) r.Fail("killTarget", "is only for a level with a clock (timeUp)");
  // The pointer only shows that the field is there; ReadPerGrade looks it up again by key. Each
  // target lies between 1 and the most enemies a level may hold, 5000.
  if (target) {
    level.killTarget =
        ReadPerGrade(r, root, "killTarget", 1, static_cast<int32_t>(kMaxEnemiesPerLevel));
  }

  const Json& waves = r.Require(root, "", "waves");
  r.RequireArray(waves, "waves");
  if (waves.empty()) r.Fail("waves", "should hold at least one wave");
  r.MaxEntries(waves, "waves", kMaxWaves, "waves");
  int64_t total = 0;
  for (size_t i = 0; i < waves.size(); ++i) {
    level.waves.push_back(ReadWave(r, waves[i], R::At("waves", i), enemies, level.paths.size()));
    for (int32_t count : level.waves.back().maxEnemies) total += count;
  }
  // Waves within their own limit can still break this one: 11 waves of 500 enemies add up to 5500,
  // over the 5000 allowed.
  if (total > kMaxEnemiesPerLevel)
    r.Fail("waves", "add up to " + std::to_string(total) + " enemies; a level may hold at most " +
                        std::to_string(kMaxEnemiesPerLevel));

  if (const Json* deco = r.Optional(root, "deco")) {
    r.RequireArray(*deco, "deco");
    r.MaxEntries(*deco, "deco", kMaxDecorations, "decorations");
    for (size_t i = 0; i < deco->size(); ++i) {
      const std::string at = R::At("deco", i);
      const Json& d = (*deco)[i];
      r.RequireObject(d, at);
      r.OnlyKnown(d, at, {"sprite", "at"});
      // The braces evaluate from left to right, so a fault in the sprite is reported before one in
      // the position.
      DecoData item{r.String(r.Require(d, at, "sprite"), R::At(at, "sprite")),
                    FieldPoint(r, r.Require(d, at, "at"), R::At(at, "at"))};
      // Only the prefix is tested here; the name is not looked up among the sprites.
      if (!item.sprite.starts_with("deco/"))
        r.Fail(R::At(at, "sprite"), "should name a deco/... sprite, got \"" + item.sprite + "\"");
      level.deco.push_back(std::move(item));
    }
  }
  if (const Json* water = r.Optional(root, "water")) level.water = ReadWater(r, *water);
  return level;
}

}  // namespace

LevelData LoadLevel(const std::filesystem::path& file, const std::string& label, int32_t number,
                    const EnemyTable& enemies) {
  const R r(label);
  // The parsed document is a temporary that lives until ReadLevel returns, so the references and
  // pointers taken into it stay valid throughout; the level keeps copies.
  return ReadLevel(r, r.Load(file), number, enemies);
}

// Parse applies the same size limit and checks to this text as to a file's, so both ways in accept
// the same levels.
LevelData ReadLevelText(std::string_view text, const std::string& label, int32_t number,
                        const EnemyTable& enemies) {
  const R r(label);
  return ReadLevel(r, r.Parse(text), number, enemies);
}

}  // namespace content
