#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "engine/math/Vec.h"

namespace content::edits {

// The editor's changes to a level, each kept within what the loader accepts
// (a road no longer than 200 units among them): a change past a limit is
// refused (false) and leaves the level as it was.
// Points are snapped to a tenth of a unit, so a saved file reads as it was
// drawn.

inline constexpr float kSnap = 0.1f;
engine::Vec2 Snap(engine::Vec2 at);

// A new level: one road from beyond the left edge to the castle on the right.
// It has no spots and no waves yet, which the loader asks for before it can
// be saved.
LevelData NewLevel();

// --- roads ---------------------------------------------------------------
// Adds a bend to road `road`, before its last waypoint, which stays at the
// castle: a road is drawn from its entry towards the castle.
bool AddWaypoint(LevelData& level, size_t road, engine::Vec2 at);
// Puts a waypoint on the leg from waypoint `leg` to `leg + 1`.
bool InsertWaypoint(LevelData& level, size_t road, size_t leg, engine::Vec2 at);
bool MoveWaypoint(LevelData& level, size_t road, size_t point, engine::Vec2 at);
// A road keeps at least its entry and its end; the last two points of a road
// go with the road, if it is not the only one.
bool DeleteWaypoint(LevelData& level, size_t road, size_t point);
// A new road in from the left at height `y`, straight to the castle.
bool AddRoad(LevelData& level, float y);
// A fork: a new road that follows `road` up to waypoint `point` and then
// goes its own way, its later waypoints beside the old ones, to the castle.
bool SplitRoad(LevelData& level, size_t road, size_t point);
// A road that joins another: from waypoint `point` on, `road` follows the
// nearest other road from that road's waypoint nearest to it to the castle.
bool MergeRoad(LevelData& level, size_t road, size_t point);
// The waves' groups on the road go to road 1; those on later roads follow
// their road's new number.
bool DeleteRoad(LevelData& level, size_t road);
// The castle moves, and the ends of the roads that reached it with it.
bool MoveBase(LevelData& level, engine::Vec2 at);

// --- spots and decorations -----------------------------------------------
bool AddSpot(LevelData& level, engine::Vec2 at);
void MoveSpot(LevelData& level, size_t spot, engine::Vec2 at);
bool DeleteSpot(LevelData& level, size_t spot);
bool AddDecoration(LevelData& level, const std::string& sprite, engine::Vec2 at);
void MoveDecoration(LevelData& level, size_t deco, engine::Vec2 at);
bool DeleteDecoration(LevelData& level, size_t deco);
// The decorations a land's ground has, as level files name them.
const std::vector<std::string>& DecorationsOf(Land land);

// --- waves ---------------------------------------------------------------
// A wave after `after` (or first): a copy of it, or one group of the first
// kind when there is none to copy.
bool AddWave(LevelData& level, std::optional<size_t> after, const std::string& firstKind);
bool DeleteWave(LevelData& level, size_t wave);
bool AddGroup(LevelData& level, size_t wave, const std::string& firstKind);
bool DeleteGroup(LevelData& level, size_t wave, size_t group);
// The next (step 1) or previous (-1) of `kinds`.
void CycleKind(LevelData& level, size_t wave, size_t group, const std::vector<std::string>& kinds,
               int step);
// By `delta` enemies, within 0..500 a group and what a wave and the level may hold.
bool ChangeCount(LevelData& level, size_t wave, size_t group, int delta);
// By `delta` seconds (a tenth at a time), within 0.1..600.
bool ChangeInterval(LevelData& level, size_t wave, size_t group, float delta);
// The next or previous path code whose roads the level has.
void CyclePathCode(LevelData& level, size_t wave, size_t group, int step);

// --- the level as a whole --------------------------------------------------
void CycleLand(LevelData& level, int step);
bool ChangeMoney(LevelData& level, int grade, int delta);
bool ChangeHealth(LevelData& level, int grade, int delta);
bool ChangeTimeBetweenWaves(LevelData& level, int delta);
// A clock of 180 s with a kill target of half the enemies at Easy, more at
// the others; or none.
void ToggleClock(LevelData& level);
bool ChangeClock(LevelData& level, float delta);
bool ChangeKillTarget(LevelData& level, int grade, int delta);

// "1" to "4", "5" (3 or 4), "6" (road 5), "7" (1 or 2): as the waves panel shows a code.
std::string CodeText(int32_t code);

}  // namespace content::edits
