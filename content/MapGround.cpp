#include "content/MapGround.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/AssetCache.h"
#include "content/Presentation.h"
#include "engine/gfx/SpriteSet.h"

namespace content::levelmap {

namespace {

// The levels stand 100 apart, up and down across the map: the first eleven
// fill the opening screen.
constexpr float kLevelSpacing = 100;
constexpr float kFirstLevelX = 90;
constexpr float kZigzag = 115;
constexpr float kButtonAbove = 20;
// Room after the last level's button, so the map ends just past it.
constexpr float kEndMargin = 90;
// The road is painted as a level's is, 1.1 of the painter's units wide: at 52
// canvas units a unit that is a little under half a level button.
constexpr float kCanvasPerUnit = 52;
// Painted at the 1080-line screen's scale, so the field is as sharp as the
// buttons on it there.
constexpr float kPixelsPerCanvasUnit = 1.5f;
constexpr uint32_t kSeed = 20;
constexpr int kSamplesPerLeg = 12;

engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                        float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace

engine::Vec2 LevelSpot(int index) {
  const auto i = static_cast<float>(index);
  const float side = index % 2 == 0 ? 1.0f : -1.0f;
  return {kFirstLevelX + kLevelSpacing * i, side * kZigzag + 15 * std::sin(0.7f * i)};
}

engine::Vec2 ButtonCentre(int index) {
  return LevelSpot(index) + engine::Vec2{0, kButtonAbove};
}

float ContentWidth() {
  return ButtonCentre(kLevels - 1).x + kEndMargin;
}

std::vector<engine::Vec2> RoadLine() {
  // Through every button on a smooth curve, coming in level with the first
  // from beyond the left edge and ending under the last.
  std::vector<engine::Vec2> through{{-kLevelSpacing, ButtonCentre(0).y}};
  for (int i = 0; i < kLevels; ++i) through.push_back(ButtonCentre(i));
  std::vector<engine::Vec2> line;
  const size_t n = through.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    const engine::Vec2 p0 = through[i == 0 ? 0 : i - 1], p1 = through[i], p2 = through[i + 1],
                       p3 = through[i + 2 < n ? i + 2 : n - 1];
    for (int s = 0; s < kSamplesPerLeg; ++s)
      line.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSamplesPerLeg));
  }
  line.push_back(through.back());
  return line;
}

void AddGround(engine::SpriteSet& sprites, std::shared_ptr<const AssetCache> cache,
               GroundWorker* packer) {
  const float width = ContentWidth();
  // In the painter's units, from the picture's centre with y up.
  std::vector<engine::Vec2> road;
  for (const engine::Vec2& p : RoadLine())
    road.push_back({(p.x - width / 2) / kCanvasPerUnit, p.y / kCanvasPerUnit});
  const int widthPx = static_cast<int>(std::lround(width * kPixelsPerCanvasUnit));
  const int heightPx = static_cast<int>(std::lround(kHeight * kPixelsPerCanvasUnit));
  const float pixelsPerUnit = kCanvasPerUnit * kPixelsPerCanvasUnit;
  sprites.AddMade(kGroundSprite, [road = std::move(road), widthPx, heightPx, pixelsPerUnit,
                                  cache = std::move(cache), packer] {
    engine::SpriteAsset ground;
    ground.image =
        GroundPicture(kGroundSprite, widthPx, heightPx, pixelsPerUnit,
                      GroundPlan{Land::Meadow, {road}, {}, /*framed=*/false}, kSeed, cache, packer);
    ground.pixelsPerUnit = pixelsPerUnit;
    return ground;
  });
}

}  // namespace content::levelmap
