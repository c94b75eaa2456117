#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {
class SpriteSet;
}

namespace content {

class AssetCache;
class GroundWorker;

// The level map's layout and its ground: the levels along a road that winds
// across one long field from the left edge to the last level, where the map
// ends. Positions are in the map content's canvas units: x from its left
// edge, y from its middle, up.
namespace levelmap {

inline constexpr int kLevels = 20;
inline constexpr float kHeight = 720;
inline constexpr const char* kGroundSprite = "levelmap/ground";

// Where level `index`'s entry stands; its button sits 20 above.
engine::Vec2 LevelSpot(int index);
engine::Vec2 ButtonCentre(int index);
// The content's width: the last level and a margin after it.
float ContentWidth();
// The road's centre line, from beyond the left edge through every button.
std::vector<engine::Vec2> RoadLine();

// Registers the ground as `kGroundSprite`, painted when first drawn and kept
// in the cache, when there is one, for later runs (packed on `packer` when
// given).
void AddGround(engine::SpriteSet& sprites, std::shared_ptr<const AssetCache> cache = nullptr,
               GroundWorker* packer = nullptr);

}  // namespace levelmap
}  // namespace content
