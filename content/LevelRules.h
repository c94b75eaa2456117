#pragma once

#include <string>
#include <vector>

#include "content/LevelData.h"
#include "engine/math/Vec.h"

namespace content {

struct GameData;

// Where a level's pieces may stand so that the battle reads and plays on every
// screen the game is fitted to: spots off the roads and apart, wholly in sight
// and clear of the buttons and the rest of the HUD; decorations and the castle off the roads and
// clear of the HUD; roads entering from the left, ending at the castle and running under no HUD
// item; water clear of spots, the castle and decorations. The level test checks every shipped level
// with these rules and the editor marks in red what breaks one, so a player's level is held to what
// ours are.
namespace rules {

// An axis-aligned box in world units.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The landscape screens the camera is fitted to, from 4:3 to 21:9, with the
// shapes between its tuned ones.
struct Screen {
  int width = 0, height = 0;
};
const std::vector<Screen>& Screens();
// The camera's orthographic size on that screen, as the camera fit gives it.
float CameraSize(const Screen& screen);

// The battle HUD at 16:9, in world units: the top bar, the toolbar under its
// right end, the next-wave button in the bottom right corner, the palette at
// the bottom centre and the special weapon's button in the bottom left corner.
inline constexpr Box kTopBar{-8.9f, 3.22f, 8.9f, 5.0f};
inline constexpr Box kToolbar{4.78f, 2.22f, 8.9f, 3.78f};
inline constexpr Box kNextWave{6.25f, -5.0f, 8.9f, -3.65f};
inline constexpr Box kPalette{-3.11f, -5.0f, 3.11f, -3.61f};
inline constexpr Box kSpecialWeapon{-8.9f, -5.0f, -6.95f, -2.85f};

// Clearances, in world units.
inline constexpr float kSpotClearOfRoad = 1.1f;  // a road's middle to a spot's centre
inline constexpr float kSpotsApart = 1.05f;
inline constexpr float kDecorationClearOfRoad = 1.2f;
inline constexpr float kBaseReach = 1.0f;   // a road's last waypoint to the castle's point
inline constexpr float kLeftEdge = -8.89f;  // a road's first waypoint lies left of it

// Every HUD item of a battle as it stands on each screen of Screens(), in
// world units: what is tagged HUD, shown or waiting to be shown, on a level
// without a clock and on one with a clock (which adds the clock and a wider
// kill count).
struct HudMap {
  std::vector<std::vector<Box>> plain;  // by screen, as Screens() lists them
  std::vector<std::vector<Box>> timed;
  const std::vector<Box>& For(size_t screen, bool isTimed) const {
    return isTimed ? timed[screen] : plain[screen];
  }
};
// Builds a battle scene on each screen shape in an engine of its own and
// measures its HUD. A few milliseconds; call it with no other scene being
// drawn or played (its components take the process-wide instances while it
// runs).
HudMap MeasureHud(const GameData& data);
// The HUD of one level on one screen, measured the same way.
std::vector<Box> MeasureHudOf(const GameData& data, const LevelData& level, const Screen& screen);

// What breaks a rule: which piece, and in words.
struct Finding {
  enum class Part { Spot, Decoration, Base, Road, Water };
  Part part = Part::Spot;
  int index = 0;  // the spot, decoration, road or stretch of water, from 0
  // For a road, the leg (from waypoint `leg` to `leg + 1`) that breaks the
  // rule, or -1 when the road as a whole does.
  int leg = -1;
  std::string problem;

  // "spot 3 stands on road 1 (0.62 from its middle; keep 1.1)", counted from 1.
  std::string Describe() const;
};

// Every rule the level breaks. Without a HUD map the rules of the roads and
// spots under the HUD are left out.
std::vector<Finding> CheckLevel(const LevelData& level, const HudMap* hud = nullptr);

// --- the geometry the rules use ---------------------------------------------

float SegmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
// How near the level's roads come to a point.
float RoadDistance(const LevelData& level, engine::Vec2 p);
// Whether the segment a-b passes through the box.
bool Crosses(engine::Vec2 a, engine::Vec2 b, const Box& box);
// How near any of the lines comes to a box; 0 when one crosses it.
float DistanceToBox(const std::vector<std::vector<engine::Vec2>>& lines, const Box& box);
Box SpotBox(engine::Vec2 at);
Box DecorationBox(const DecoData& deco);
Box CastleBox(const LevelData& level);

}  // namespace rules
}  // namespace content
