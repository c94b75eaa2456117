/*
 * Carries out the editor's changes to a level in memory: roads, castle, spots, decorations, waves,
 * groups and the figures per grade. Each function checks its indexes and the level's limits before
 * it writes, so a refused change leaves the level untouched. Changes that can lengthen a road come
 * in pairs: a static AsDrawn function does the geometry, and the public one at the end runs it
 * through OnRoads, which works on a copy and keeps it only if every road still fits. Points pass
 * through Snap on their way in. Roads are counted from 0 as indexes but from 1 in the path codes
 * that waves hold.
 */
#include "content/editor/LevelEdits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "battle/PathCode.h"

namespace content::edits {

namespace {

using engine::Vec2;

constexpr float kBaseReach = 1.0f;  // a road's end that far from the castle goes with it
constexpr float kForkOffset = 1.5f;
constexpr Vec2 kEntry{-10, 0};

bool HasRoad(const LevelData& level, size_t road) {
  return road < level.paths.size();
}

// Summed in 64 bits, so that adding up many 32-bit counts can't overflow before the sum is
// compared with a limit.
int64_t InWave(const WaveData& w) {
  int64_t n = 0;
  for (int32_t count : w.maxEnemies) n += count;
  return n;
}

int64_t InLevel(const LevelData& level) {
  int64_t n = 0;
  for (const WaveData& w : level.waves) n += InWave(w);
  return n;
}

// A group is one index into four parallel lists of its wave: enemyPrefab, spawnInterval,
// maxEnemies and numberWave. Only enemyPrefab is measured here, so whatever adds or removes a
// group must do so in all four.
bool HasGroup(const LevelData& level, size_t wave, size_t group) {
  return wave < level.waves.size() && group < level.waves[wave].enemyPrefab.size();
}

// Takes plain floats rather than a template's single type, so callers can mix in whole-number
// bounds, as ChangeClock does with 10.
float Clamp(float v, float lo, float hi) {
  return std::min(std::max(v, lo), hi);
}

// Whether the level has every road a path code sends enemies along.
bool CodeFits(const LevelData& level, int32_t code) {
  const std::vector<int32_t> roads = vornhold::RoadsOfCode(code);
  // No roads means the code is not a known one. Otherwise each road it may pick must exist: a
  // level of three roads refuses "3 or 4", because enemies could be sent to the fourth.
  if (roads.empty()) return false;
  for (const int32_t road : roads)
    if (static_cast<size_t>(road) > level.paths.size()) return false;
  return true;
}

// The inverse of RoadsOfCode for a single road. Code 5 is taken by the pair "3 or 4", so road 5
// has code 6.
int32_t CodeOfRoad(int road) {
  return road == 5 ? 6 : road;
}

// Whether every road is as short as the loader takes.
bool RoadsFit(const LevelData& level) {
  for (const auto& path : level.paths) {
    double length = 0;
    // Starting at 1 gives a road with fewer than two points a length of 0 and never reads before
    // its first point.
    for (size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).Length();
    if (length > LevelData::kMaxPathLength) return false;
  }
  return true;
}

// Makes a change to the roads on a copy and keeps it only if they still fit.
template <typename Edit>
bool OnRoads(LevelData& level, Edit edit) {
  // The edit may alter the copy before it fails or before a road turns out too long; the caller's
  // level is replaced only after both checks pass. All roads are measured, not just the one
  // edited, since moving the castle can stretch several at once.
  LevelData changed = level;
  if (!edit(changed) || !RoadsFit(changed)) return false;
  level = std::move(changed);
  return true;
}

}  // namespace

Vec2 Snap(Vec2 at) {
  const auto snap = [](float v, float limit) {
    // Adding 0 turns a -0 into 0, which a file writes as "0".
    return Clamp(std::round(v / kSnap) * kSnap, -limit, limit) + 0.0f;
  };
  return {snap(at.x, LevelData::kFieldHalfWidth), snap(at.y, LevelData::kFieldHalfHeight)};
}

LevelData NewLevel() {
  LevelData level;
  level.name = "New Level";
  level.land = Land::Meadow;
  level.castle = CastleSprite(level.land);
  // The road's end is about 0.57 units from the castle placed below, inside kBaseReach, so it
  // follows when the castle is moved.
  level.paths = {{kEntry, {7.0f, 0}}};
  level.base = {7.4f, -0.4f};
  level.money = {200, 180, 160};
  level.health = {20, 15, 10};
  level.timeBetweenWaves = 5;
  return level;
}

static bool AddWaypointAsDrawn(LevelData& level, size_t road, Vec2 at) {
  if (!HasRoad(level, road)) return false;
  auto& path = level.paths[road];
  if (path.size() >= LevelData::kMaxWaypoints) return false;
  // Inserting before the last element keeps the road's end where it is: a road of entry and end
  // gets its first bend between them.
  path.insert(path.end() - 1, Snap(at));
  return true;
}

static bool InsertWaypointAsDrawn(LevelData& level, size_t road, size_t leg, Vec2 at) {
  if (!HasRoad(level, road) || leg + 1 >= level.paths[road].size()) return false;
  auto& path = level.paths[road];
  if (path.size() >= LevelData::kMaxWaypoints) return false;
  // Leg 0 runs from waypoint 0 to 1, so the new point goes in at index 1 and the later ones move
  // up by one.
  path.insert(path.begin() + static_cast<std::ptrdiff_t>(leg) + 1, Snap(at));
  return true;
}

static bool MoveWaypointAsDrawn(LevelData& level, size_t road, size_t point, Vec2 at) {
  if (!HasRoad(level, road) || point >= level.paths[road].size()) return false;
  level.paths[road][point] = Snap(at);
  return true;
}

// Needs no length check through OnRoads, because going straight between the neighbours of a
// dropped waypoint is never longer than the way through it. At two points the whole road goes
// instead, so a road is never cut down to a single point here.
bool DeleteWaypoint(LevelData& level, size_t road, size_t point) {
  if (!HasRoad(level, road) || point >= level.paths[road].size()) return false;
  auto& path = level.paths[road];
  if (path.size() > 2) {
    path.erase(path.begin() + static_cast<std::ptrdiff_t>(point));
    return true;
  }
  return DeleteRoad(level, road);
}

static bool AddRoadAsDrawn(LevelData& level, float y) {
  if (level.paths.size() >= static_cast<size_t>(LevelData::kMaxPaths)) return false;
  const Vec2 entry = Snap({kEntry.x, y});
  // Runs level from the entry to a bend 6 units left of the castle, then in to it. With the castle
  // at (7.4, -0.4) and y = 2 the points are (-10, 2), (1.4, 2) and (7.4, -0.4).
  level.paths.push_back({entry, Snap({level.base.x - 6, entry.y}), Snap(level.base)});
  return true;
}

static bool SplitRoadAsDrawn(LevelData& level, size_t road, size_t point) {
  if (level.paths.size() >= static_cast<size_t>(LevelData::kMaxPaths)) return false;
  if (!HasRoad(level, road) || point + 1 >= level.paths[road].size()) return false;
  std::vector<Vec2> fork = level.paths[road];
  // The fork's own way lies beside the old one, where the designer can take
  // hold of it; its end stays at the castle.
  const float side = fork[point].y > 0 ? -kForkOffset : kForkOffset;
  // Points up to and including `point` stay shared with the old road, and the last is left out by
  // the loop's bound. Splitting a road of five points at 1 moves points 2 and 3 by 1.5 and leaves
  // point 4 at the castle.
  for (size_t i = point + 1; i + 1 < fork.size(); ++i) fork[i] = Snap(fork[i] + Vec2{0, side});
  level.paths.push_back(std::move(fork));
  return true;
}

static bool MergeRoadAsDrawn(LevelData& level, size_t road, size_t point) {
  if (!HasRoad(level, road) || level.paths.size() < 2 || point >= level.paths[road].size())
    return false;
  const Vec2 at = level.paths[road][point];
  size_t nearestRoad = 0, nearestPoint = 0;
  float nearest = 1e9f;
  for (size_t r = 0; r < level.paths.size(); ++r) {
    if (r == road) continue;
    // Starts at 1, so another road's entry is never the place to join. On equal distances the
    // first one found wins.
    for (size_t i = 1; i < level.paths[r].size(); ++i) {
      const float d = (level.paths[r][i] - at).Length();
      if (d < nearest) nearest = d, nearestRoad = r, nearestPoint = i;
    }
  }
  // Still at the starting value when no other road offered a waypoint to join.
  if (nearest >= 1e9f) return false;
  // Keeps this road up to and including `point`, then appends the other road from its nearest
  // waypoint on. Five points cut at index 2 leave three; joining a road of six at index 4 adds
  // two, which makes five.
  std::vector<Vec2> joined(level.paths[road].begin(),
                           level.paths[road].begin() + static_cast<std::ptrdiff_t>(point) + 1);
  const auto& other = level.paths[nearestRoad];
  joined.insert(joined.end(), other.begin() + static_cast<std::ptrdiff_t>(nearestPoint),
                other.end());
  if (joined.size() > LevelData::kMaxWaypoints) return false;
  level.paths[road] = std::move(joined);
  return true;
}

// The last road can't be deleted, so road 1, where orphaned groups are sent, exists afterwards.
bool DeleteRoad(LevelData& level, size_t road) {
  if (!HasRoad(level, road) || level.paths.size() < 2) return false;
  level.paths.erase(level.paths.begin() + static_cast<std::ptrdiff_t>(road));
  // Path codes count roads from 1, so the index is raised by one before the two are compared.
  const int gone = static_cast<int>(road) + 1;
  for (WaveData& wave : level.waves)
    for (int32_t& code : wave.numberWave) {
      // Read from the old code, so these are the numbers from before the deletion, while CodeFits
      // below already sees the shortened list. Deleting road 2 turns code 3 into 2, and code 6
      // (road 5) into 4. "1 or 2" survives the loss of road 3 but not of road 2.
      const std::vector<int32_t> roads = vornhold::RoadsOfCode(code);
      // A code for one road follows its road; one for a pair of roads ("3 or 4")
      // that moved or lost one goes to road 1, as do the groups of the road gone.
      if (roads.size() == 1 && roads[0] > gone) {
        code = CodeOfRoad(roads[0] - 1);
      } else if (!CodeFits(level, code) || *std::max_element(roads.begin(), roads.end()) >= gone) {
        code = 1;
      }
    }
  return true;
}

static bool MoveBaseAsDrawn(LevelData& level, Vec2 at) {
  // The old position is kept because both the reach test and the shift are measured from it. The
  // shift uses the snapped castle, so ends move as far as the castle really did and keep their
  // offset from it.
  const Vec2 from = level.base;
  level.base = Snap(at);
  for (auto& path : level.paths)
    if (!path.empty() && (path.back() - from).Length() < kBaseReach)
      path.back() = Snap(path.back() + (level.base - from));
  return true;
}

bool AddSpot(LevelData& level, Vec2 at) {
  if (level.spots.size() >= static_cast<size_t>(LevelData::kMaxSpots)) return false;
  level.spots.push_back(Snap(at));
  return true;
}

// An index past the end is ignored without a report, as in MoveDecoration.
void MoveSpot(LevelData& level, size_t spot, Vec2 at) {
  if (spot < level.spots.size()) level.spots[spot] = Snap(at);
}

bool DeleteSpot(LevelData& level, size_t spot) {
  if (spot >= level.spots.size()) return false;
  level.spots.erase(level.spots.begin() + static_cast<std::ptrdiff_t>(spot));
  return true;
}

bool AddDecoration(LevelData& level, const std::string& sprite, Vec2 at) {
  // Only the prefix is checked, not whether the sprite belongs to the level's land; CycleLand
  // likewise leaves placed decorations as they are.
  if (level.deco.size() >= LevelData::kMaxDecorations || !sprite.starts_with("deco/")) return false;
  level.deco.push_back({sprite, Snap(at)});
  return true;
}

void MoveDecoration(LevelData& level, size_t deco, Vec2 at) {
  if (deco < level.deco.size()) level.deco[deco].at = Snap(at);
}

bool DeleteDecoration(LevelData& level, size_t deco) {
  if (deco >= level.deco.size()) return false;
  level.deco.erase(level.deco.begin() + static_cast<std::ptrdiff_t>(deco));
  return true;
}

const std::vector<std::string>& DecorationsOf(Land land) {
  // Built once on the first call and kept for the program's life, so the returned reference stays
  // valid. A land without an entry here makes at() throw.
  static const std::map<Land, std::vector<std::string>> decorations = {
      {Land::Meadow,
       {"deco/tree/0", "deco/tree/1", "deco/tree/2", "deco/tree/3", "deco/bush/0", "deco/bush/1",
        "deco/bush/2", "deco/rock/0", "deco/rock/1", "deco/rock/2", "deco/windmill"}},
      {Land::River,
       {"deco/willow/0", "deco/willow/1", "deco/reeds/0", "deco/reeds/1", "deco/mill",
        "deco/bush/0", "deco/bush/1", "deco/rock/0", "deco/rock/1"}},
      {Land::Forest,
       {"deco/autumn/0", "deco/autumn/1", "deco/autumn/2", "deco/autumn/3", "deco/stump",
        "deco/log", "deco/rock/0", "deco/rock/1"}},
      {Land::Snow,
       {"deco/pine/0", "deco/pine/1", "deco/pine/2", "deco/snowrock/0", "deco/snowrock/1",
        "deco/snowman"}},
      {Land::Stronghold,
       {"deco/deadtree/0", "deco/deadtree/1", "deco/ruin/0", "deco/ruin/1", "deco/brazier",
        "deco/stakes", "deco/banner", "deco/rock/0"}},
  };
  return decorations.at(land);
}

bool AddWave(LevelData& level, std::optional<size_t> after, const std::string& firstKind) {
  if (level.waves.size() >= LevelData::kMaxWaves) return false;
  WaveData wave;
  if (after && *after < level.waves.size()) {
    // Copied out before the insertion, which may move the list's storage.
    wave = level.waves[*after];
  } else if (!level.waves.empty()) {
    wave = level.waves.back();
  } else {
    wave = {{firstKind}, {1.5f}, {6}, {1}};
  }
  if (InLevel(level) + InWave(wave) > LevelData::kMaxEnemiesPerLevel) return false;
  // An `after` past the end is held to the end, so the wave is appended, as it is with no `after`.
  // With three waves and `after` 0, the copy goes in at index 1.
  const size_t at = after ? std::min(*after + 1, level.waves.size()) : level.waves.size();
  level.waves.insert(level.waves.begin() + static_cast<std::ptrdiff_t>(at), std::move(wave));
  return true;
}

bool DeleteWave(LevelData& level, size_t wave) {
  if (wave >= level.waves.size()) return false;
  level.waves.erase(level.waves.begin() + static_cast<std::ptrdiff_t>(wave));
  return true;
}

bool AddGroup(LevelData& level, size_t wave, const std::string& firstKind) {
  if (wave >= level.waves.size()) return false;
  WaveData& w = level.waves[wave];
  // A new group comes with four enemies or not at all: if the wave or the level has no room for
  // them, it is refused rather than made smaller.
  constexpr int32_t kCount = 4;
  if (w.enemyPrefab.size() >= LevelData::kMaxGroups ||
      InWave(w) + kCount > LevelData::kMaxEnemiesPerWave ||
      InLevel(level) + kCount > LevelData::kMaxEnemiesPerLevel)
    return false;
  w.enemyPrefab.push_back(firstKind);
  w.spawnInterval.push_back(1.5f);
  w.maxEnemies.push_back(kCount);
  // Code 1 sends the group along road 1, which DeleteRoad never leaves a level without.
  w.numberWave.push_back(1);
  return true;
}

bool DeleteGroup(LevelData& level, size_t wave, size_t group) {
  if (!HasGroup(level, wave, group)) return false;
  WaveData& w = level.waves[wave];
  const auto at = static_cast<std::ptrdiff_t>(group);
  w.enemyPrefab.erase(w.enemyPrefab.begin() + at);
  w.spawnInterval.erase(w.spawnInterval.begin() + at);
  w.maxEnemies.erase(w.maxEnemies.begin() + at);
  w.numberWave.erase(w.numberWave.begin() + at);
  return true;
}

void CycleKind(LevelData& level, size_t wave, size_t group, const std::vector<std::string>& kinds,
               int step) {
  if (!HasGroup(level, wave, group) || kinds.empty()) return;
  std::string& kind = level.waves[wave].enemyPrefab[group];
  const auto it = std::find(kinds.begin(), kinds.end(), kind);
  const int n = static_cast<int>(kinds.size());
  // A kind that isn't in the list counts as the first.
  const int from = it == kinds.end() ? 0 : static_cast<int>(it - kinds.begin());
  // The remainder of a negative number is negative in C++, so n is added and the remainder taken
  // again: with four kinds, one step back from 0 gives -1, then 3.
  kind = kinds[static_cast<size_t>(((from + step) % n + n) % n)];
}

bool ChangeCount(LevelData& level, size_t wave, size_t group, int delta) {
  if (!HasGroup(level, wave, group)) return false;
  WaveData& w = level.waves[wave];
  const int32_t now = w.maxEnemies[group];
  const int32_t next = std::clamp(now + delta, 0, LevelData::kMaxGroupSize);
  if (next == now) return false;
  // The wave and level limits are tested only when the count grows, so a level already over them
  // can still be brought down. `now` is part of both sums, so only the difference is added.
  if (next > now && (InWave(w) + (next - now) > LevelData::kMaxEnemiesPerWave ||
                     InLevel(level) + (next - now) > LevelData::kMaxEnemiesPerLevel))
    return false;
  w.maxEnemies[group] = next;
  return true;
}

bool ChangeInterval(LevelData& level, size_t wave, size_t group, float delta) {
  if (!HasGroup(level, wave, group)) return false;
  float& interval = level.waves[wave].spawnInterval[group];
  const float next =
      Clamp(std::round((interval + delta) / kSnap) * kSnap, kSnap, LevelData::kMaxInterval);
  if (next == interval) return false;
  interval = next;
  return true;
}

void CyclePathCode(LevelData& level, size_t wave, size_t group, int step) {
  if (!HasGroup(level, wave, group)) return;
  int32_t& code = level.waves[wave].numberWave[group];
  // Seven tries cover all codes from 1 to 7 for a step of 1 or -1, the last being the code it
  // began with. With two roads, a step on from 2 passes over 3 to 6 and stops at 7, "1 or 2".
  for (int tries = 0; tries < 7; ++tries) {
    code = ((code - 1 + step) % 7 + 7) % 7 + 1;
    if (CodeFits(level, code)) return;
  }
  code = 1;
}

void CycleLand(LevelData& level, int step) {
  constexpr int n = static_cast<int>(std::size(kLands));
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (kLands[i] == level.land) at = i;
  // Has to be asked before the land changes, as afterwards the old castle would be compared with
  // the new land's.
  const bool ownCastle = level.castle == CastleSprite(level.land);
  level.land = kLands[((at + step) % n + n) % n];
  // A castle of the land's own follows the land; another chosen one stays.
  if (ownCastle) level.castle = CastleSprite(level.land);
}

// Grades run from 1 to kGrades and are stored from 0. False also means the value was already at
// its bound: 200 less 250 stops at 0, and a further cut reports no change.
bool ChangeMoney(LevelData& level, int grade, int delta) {
  if (grade < 1 || grade > LevelData::kGrades) return false;
  int32_t& money = level.money[static_cast<size_t>(grade - 1)];
  const int32_t next = std::clamp(money + delta, 0, LevelData::kMaxMoney);
  if (next == money) return false;
  money = next;
  return true;
}

bool ChangeHealth(LevelData& level, int grade, int delta) {
  if (grade < 1 || grade > LevelData::kGrades) return false;
  int32_t& health = level.health[static_cast<size_t>(grade - 1)];
  // At least 1, where money may go down to 0.
  const int32_t next = std::clamp(health + delta, 1, LevelData::kMaxHealth);
  if (next == health) return false;
  health = next;
  return true;
}

bool ChangeTimeBetweenWaves(LevelData& level, int delta) {
  const int32_t next =
      std::clamp(level.timeBetweenWaves + delta, 1, LevelData::kMaxTimeBetweenWaves);
  if (next == level.timeBetweenWaves) return false;
  level.timeBetweenWaves = next;
  return true;
}

void ToggleClock(LevelData& level) {
  // Turning the clock off forgets its targets; turning it on again starts afresh from 180 and from
  // the enemies the level has then.
  if (level.timed()) {
    level.timeUp = 0;
    level.killTarget = {};
    return;
  }
  level.timeUp = 180;
  const int64_t enemies = std::max<int64_t>(InLevel(level), 2);
  const auto share = [enemies](double part) {
    // The cast cuts off the fraction, and the lower bound keeps each target at 1 or more: 9
    // enemies give 4, 5 and 6, and a level without waves gives 1, 1 and 1.
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(enemies * part), 1,
                                                    LevelData::kMaxEnemiesPerLevel));
  };
  level.killTarget = {share(0.5), share(0.6), share(0.7)};
}

bool ChangeClock(LevelData& level, float delta) {
  // Without a clock there is nothing to lengthen or shorten; only ToggleClock starts one.
  if (!level.timed()) return false;
  const float next = Clamp(level.timeUp + delta, 10, LevelData::kMaxTimeUp);
  if (next == level.timeUp) return false;
  level.timeUp = next;
  return true;
}

bool ChangeKillTarget(LevelData& level, int grade, int delta) {
  if (!level.timed() || grade < 1 || grade > LevelData::kGrades) return false;
  int32_t& target = level.killTarget[static_cast<size_t>(grade - 1)];
  const int32_t next =
      std::clamp<int32_t>(target + delta, 1, static_cast<int32_t>(LevelData::kMaxEnemiesPerLevel));
  if (next == target) return false;
  target = next;
  return true;
}

std::string CodeText(int32_t code) {
  switch (code) {
    case 5:
      return "3 OR 4";
    case 6:
      return "5";
    case 7:
      return "1 OR 2";
    // Codes 1 to 4 are the road numbers themselves, so they are printed as they are.
    default:
      return std::to_string(code);
  }
}

// The road changes, each kept only while every road stays as long as the loader takes.

bool AddWaypoint(LevelData& level, size_t road, Vec2 at) {
  return OnRoads(level, [&](LevelData& l) { return AddWaypointAsDrawn(l, road, at); });
}

bool InsertWaypoint(LevelData& level, size_t road, size_t leg, Vec2 at) {
  return OnRoads(level, [&](LevelData& l) { return InsertWaypointAsDrawn(l, road, leg, at); });
}

bool MoveWaypoint(LevelData& level, size_t road, size_t point, Vec2 at) {
  return OnRoads(level, [&](LevelData& l) { return MoveWaypointAsDrawn(l, road, point, at); });
}

bool AddRoad(LevelData& level, float y) {
  return OnRoads(level, [&](LevelData& l) { return AddRoadAsDrawn(l, y); });
}

bool SplitRoad(LevelData& level, size_t road, size_t point) {
  return OnRoads(level, [&](LevelData& l) { return SplitRoadAsDrawn(l, road, point); });
}

bool MergeRoad(LevelData& level, size_t road, size_t point) {
  return OnRoads(level, [&](LevelData& l) { return MergeRoadAsDrawn(l, road, point); });
}

// MoveBaseAsDrawn itself never refuses, so a false here means that a road would be too long with
// the castle there.
bool MoveBase(LevelData& level, Vec2 at) {
  return OnRoads(level, [&](LevelData& l) { return MoveBaseAsDrawn(l, at); });
}

}  // namespace content::edits
