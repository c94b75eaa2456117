#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace content {

// The lands the battles are fought in. A level file names its land; each land
// paints its own ground, road surface and small details, and has a castle of
// its own. The names are what level files write.
enum class Land { Meadow, River, Forest, Snow, Stronghold };
inline constexpr Land kLands[] = {Land::Meadow, Land::River, Land::Forest, Land::Snow,
                                  Land::Stronghold};

// "meadow", "river", "forest", "snow", "stronghold".
std::string_view LandName(Land land);
std::optional<Land> LandNamed(std::string_view name);
// Every land's name, quoted and joined with commas, for messages.
std::string LandNames();

// The castles a level can stand at its roads' end: each land's, under the
// land's name, and "gate", the fortress gate of the last level. The meadow's
// is the sprite "base", every other one "base/NAME".
std::string CastleSprite(Land land);
std::optional<std::string> CastleSpriteNamed(std::string_view name);
std::string CastleNames();

// Water on the ground: a stream, or the pools of a marsh, along a course in
// world units. It is painted only: where a road crosses it the road goes over
// on a bridge or through a ford, and nothing else about the road changes.
struct Water {
  enum class Kind { Stream, Marsh };
  enum class Crossing { Bridge, Ford, Broken };
  std::vector<engine::Vec2> course;
  float width = 1.5f;
  Kind kind = Kind::Stream;
  // A broken bridge is an old stone one with its middle fallen in and planks
  // laid over the gap.
  Crossing crossing = Crossing::Bridge;

  bool operator==(const Water&) const = default;
};

// "stream", "marsh" and "bridge", "ford", "broken", as level files write them.
std::optional<Water::Kind> WaterKindNamed(std::string_view name);
std::optional<Water::Crossing> CrossingNamed(std::string_view name);

// Everything a level's ground is painted from.
struct GroundPlan {
  Land land = Land::Meadow;
  // Polylines in world units, the origin at the picture's centre and y up.
  std::vector<std::vector<engine::Vec2>> roads;
  std::vector<Water> water;
  // The land's woods, hedges or crags along the top and bottom edges, which
  // frame a battlefield; a ground under other things (the level map) goes
  // without.
  bool framed = true;

  bool operator==(const GroundPlan&) const = default;
};

}  // namespace content
