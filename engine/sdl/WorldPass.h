#pragma once

#include <vector>

namespace engine {

class Camera;
class DrawOps;
class EffectSet;
class Engine;
class MotionPoses;
class ParticleDrawer;
class ParticleSystem;
class SpriteRenderer;
class TextCache;
class TextureCache;
class WorldText;

// The world under the main camera: sprites, texts and particle effects in one
// order, by sorting order, then lower z on top, then creation order.
class WorldPass {
 public:
  WorldPass(DrawOps& ops, TextureCache& textures, TextCache& text, ParticleDrawer& particles)
      : ops_(&ops), textures_(&textures), text_(&text), particles_(&particles) {}
  void Draw(const Engine& engine, const Camera& camera, const MotionPoses& poses,
            const EffectSet* effects);
  // Sprites drawn by the last Draw (after culling), for benchmarks and tests.
  int spritesDrawn() const { return spritesDrawn_; }

 private:
  struct Item {
    int order;
    float z;
    int sequence;
    const SpriteRenderer* sprite;
    const ParticleSystem* system;
    const WorldText* text;
  };
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const MotionPoses& poses,
                  float screenW, float screenH);
  void DrawText(const WorldText& text, const Camera& camera, float screenW, float screenH);

  DrawOps* ops_;
  TextureCache* textures_;
  TextCache* text_;
  ParticleDrawer* particles_;
  std::vector<Item> items_;
  int spritesDrawn_ = 0;
};

}  // namespace engine
