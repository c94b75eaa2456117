#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GroundWorker.h"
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
// cost the most to paint, are read back from earlier runs; each is painted and
// kept there only once something shows it.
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
  // Starts painting a sprite (a level's ground, as the player chooses that
  // level) on the ground worker, so the scene that shows it finds it made.
  // Unknown or made sprites are left alone.
  void PaintAhead(const std::string& name);
  // Returns once the ground worker has done what it was given (tests).
  void FinishGroundWork() { groundWork_.Finish(); }

  Presentation() = default;
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  engine::SpriteSet sprites;
  engine::EffectSet effects;
  engine::MotionSet motions;

 private:
  // Last, so that it stops before the sets its jobs use go.
  GroundWorker groundWork_;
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
// The name of level `number`'s ground sprite: "battlefield/NN".
std::string GroundSpriteName(int number);
// With a cache, the grounds painted are packed into it on `packer` when one
// is given, else at once.
void AddBattlefields(const GameData& data, engine::SpriteSet& sprites,
                     std::shared_ptr<const AssetCache> cache = nullptr,
                     GroundWorker* packer = nullptr);
// A ground picture of `width` x `height` pixels for this plan, painted or,
// when `cache` holds it, read back; what is painted is stored in the cache,
// on `packer` when one is given (from a copy of the pixels), else before this
// returns.
engine::Bitmap GroundPicture(const std::string& name, int width, int height, float pixelsPerUnit,
                             const GroundPlan& plan, uint32_t seed,
                             std::shared_ptr<const AssetCache> cache,
                             GroundWorker* packer = nullptr);
void AddEffects(engine::EffectSet& effects);
void AddMotions(engine::MotionSet& motions);

}  // namespace content
