#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Camera;
class DrawOps;
class EffectSet;
class Engine;
class MotionPoses;
class ParticleDrawer;
class GameObject;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
class TextCache;
class TextureCache;
class WorldText;

// The world under the main camera: sprites, texts and particle effects in one
// order, by sorting order, then lower z on top, then creation order; the parts
// of a SortingGroup as one piece in its place.
class WorldPass {
 public:
  WorldPass(DrawOps& ops, TextureCache& textures, TextCache& text, ParticleDrawer& particles)
      : ops_(&ops), textures_(&textures), text_(&text), particles_(&particles) {}
  void Draw(const Engine& engine, const Camera& camera, const MotionPoses& poses,
            const EffectSet* effects);
  // Sprites drawn by the last Draw (after culling), for benchmarks and tests.
  int spritesDrawn() const { return spritesDrawn_; }

 private:
  // Where one sprite, text or effect comes in the drawing order: its
  // group's place (or its own outside a group), then its own within it.
  struct Item {
    const SpriteRenderer* sprite = nullptr;
    const ParticleSystem* system = nullptr;
    const WorldText* text = nullptr;
    int order = 0;
    float height = 0;  // y of a group drawn by height, infinity otherwise
    float z = 0;
    int group = 0;
    int innerOrder = 0;
    float innerZ = 0;
    int sequence = 0;
  };
  // A group's place in the drawing order, found once a frame.
  struct GroupPlace {
    int order = 0;
    bool byHeight = false;
    int sequence = 0;
    Vec3 at;
  };
  void Add(const GameObject& object, int order, float z, Item item);
  const GroupPlace* GroupOf(const GameObject& object);
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const MotionPoses& poses,
                  float screenW, float screenH);
  void DrawText(const WorldText& text, const Camera& camera, float screenW, float screenH);

  DrawOps* ops_;
  TextureCache* textures_;
  TextCache* text_;
  ParticleDrawer* particles_;
  std::vector<Item> items_;
  std::unordered_map<const SortingGroup*, GroupPlace> groups_;
  int sequence_ = 0;
  bool anyGroups_ = false;
  const GameObject* lastParent_ = nullptr;  // the last parent looked up, and its group
  const GroupPlace* lastPlace_ = nullptr;
  int spritesDrawn_ = 0;
};

}  // namespace engine
