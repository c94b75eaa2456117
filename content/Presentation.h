#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/art/Land.h"
#include "engine/gfx/EffectSet.h"
#include "engine/gfx/MotionSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/math/Vec.h"

namespace engine {
class Engine;
}

namespace content {

struct GameData;
struct LevelData;

class ArtLibrary;
class AssetCache;

// What the renderer draws by name: every painted sprite, the particle
// effects and the animations of the Animator states. Built once and shared by
// the window and offscreen screenshots. Building paints nothing: each sprite
// is painted when it is first drawn (see SpriteSet::AddMade), so the title
// pays only for what it shows. With a cache, the full-screen grounds, which
// cost the most to paint, are read back from earlier runs.
//
// Effects (ParticleSystem.effect): "explosion", "death", "strike", "impact",
// "money" (bursts), "smoke", "sparks" (loops), "coins" (a UI burst); for the
// aura kinds K = 2, 4, 6, 9 "pulse/K" (a loop while enemies are inside) and
// "pulse/K/wave" (one pulse, drawn for a range of one unit).
// Animator states with a look:
//   gate (an object with children "Left" and "Right"): "GateIdle" (open),
//     "GateIn" (closing), "GateClosed", "GateOut" (opening)
//   "PanelRunning" (a looping pulse), "TowerShot" (recoil), "StrikeOn",
//   "StrikeOff" (fade in and out), "GiftShake" (a looping wobble)
class Presentation {
 public:
  static std::unique_ptr<Presentation> Build(std::shared_ptr<const AssetCache> cache = nullptr);
  // The same, plus every level's ground painted from its paths as
  // "battlefield/NN".
  static std::unique_ptr<Presentation> Build(const GameData& data,
                                             std::shared_ptr<const AssetCache> cache = nullptr);
  // Registers the three sets as the engine's services.
  void Install(engine::Engine& engine);
  // Paints, on several threads, the sprites the loaded scene's active
  // renderers and images name, and those its SpritePreloads list, so its
  // first frame only uploads them.
  void PrepareLoadedScene(const engine::Engine& engine) const;
  // With a cache: paints on a worker every level ground the cache does not
  // hold yet and stores it there (keeping no pixels), so a first visit to a
  // level reads its ground instead of painting it. Without one, nothing.
  void CacheGroundsInBackground();

  Presentation() = default;
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  engine::SpriteSet sprites;
  engine::EffectSet effects;
  engine::MotionSet motions;

 private:
  // Each makes sure one ground is in the cache.
  std::vector<std::function<void()>> groundsToCache_;
  std::atomic<bool> stopCaching_{false};
  std::thread cacher_;
};

void AddSprites(const ArtLibrary& art, engine::SpriteSet& sprites);
// Every sprite of the art library, each painted when first needed.
void AddPaintedSprites(engine::SpriteSet& sprites, float pixelsPerUnit = 100);
// The world size and resolution of a level's ground sprite.
inline constexpr engine::Vec2 kGroundSize{24.4f, 13.8f};
inline constexpr float kGroundPixelsPerUnit = 80;
// What a level's ground is painted from: its land, water and roads, each road's
// first leg drawn on past its first waypoint, so the road comes in from beyond
// the view.
GroundPlan GroundPlanOf(const LevelData& level);
// With a cache, `toCache` (when given) gets one call per ground that puts it
// in the cache.
void AddBattlefields(const GameData& data, engine::SpriteSet& sprites,
                     std::shared_ptr<const AssetCache> cache = nullptr,
                     std::vector<std::function<void()>>* toCache = nullptr);
// A ground picture of `width` x `height` pixels for this plan, painted or,
// when `cache` holds it, read back; what is painted is stored in the cache.
engine::Bitmap GroundPicture(const std::string& name, int width, int height, float pixelsPerUnit,
                             const GroundPlan& plan, uint32_t seed, const AssetCache* cache);
void AddEffects(engine::EffectSet& effects);
void AddMotions(engine::MotionSet& motions);

}  // namespace content
