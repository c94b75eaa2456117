#pragma once

#include "engine/math/Vec.h"

namespace engine {

class DrawOps;
class ParticleSystem;
class TextureCache;
struct ParticleEffectDef;

// Draws the particles of one system at a moment of its clock. Each particle
// is a pure function of its emission time and index, so nothing is stored.
class ParticleDrawer {
 public:
  // Particles drawn at most per system and frame; a runaway rate stays cheap.
  static constexpr int kMaxParticles = 400;

  ParticleDrawer(DrawOps& ops, TextureCache& textures) : ops_(&ops), textures_(&textures) {}
  // `origin` is the emitter's screen point; world units become
  // `pixelsPerUnit` pixels (y up in the effect, down on the screen).
  void Draw(const ParticleSystem& system, const ParticleEffectDef& def, Vec2 origin,
            float pixelsPerUnit, float alpha = 1);

 private:
  void DrawOne(const ParticleEffectDef& def, unsigned seed, long long index, float age, Vec2 origin,
               float pixelsPerUnit, float alpha);
  DrawOps* ops_;
  TextureCache* textures_;
};

}  // namespace engine
