#pragma once

#include <memory>

#include "engine/gfx/EffectSet.h"
#include "engine/gfx/MotionSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/math/Vec.h"

namespace engine {
class Engine;
}

namespace content {

struct GameData;

class ArtLibrary;

// What the renderer draws by name: every painted sprite, the particle
// effects and the animations of the Animator states. Built once (painting
// takes about a second) and shared by the window and offscreen screenshots.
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
  static std::unique_ptr<Presentation> Build();
  // The same, plus every level's ground painted from its paths as
  // "battlefield/NN".
  static std::unique_ptr<Presentation> Build(const GameData& data);
  // Registers the three sets as the engine's services.
  void Install(engine::Engine& engine);

  engine::SpriteSet sprites;
  engine::EffectSet effects;
  engine::MotionSet motions;
};

void AddSprites(const ArtLibrary& art, engine::SpriteSet& sprites);
// The world size and resolution of a level's ground sprite.
inline constexpr engine::Vec2 kGroundSize{24.4f, 13.8f};
inline constexpr float kGroundPixelsPerUnit = 80;
void AddBattlefields(const GameData& data, engine::SpriteSet& sprites);
void AddEffects(engine::EffectSet& effects);
void AddMotions(engine::MotionSet& motions);

}  // namespace content
