#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/sdl/StaticLayer.h"

struct SDL_Texture;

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
// of a SortingGroup as one piece in its place. The sprites at the back that stay as they are
// come from a picture kept across frames (see StaticLayer).
class WorldPass {
 public:
  // Frames a sprite stays the same before it joins the kept picture: half a second, so that
  // what steps now and then does not make the picture be drawn again at every step.
  static constexpr int kSettleFrames = 30;

  WorldPass(DrawOps& ops, TextureCache& textures, TextCache& text, ParticleDrawer& particles)
      : ops_(&ops), textures_(&textures), text_(&text), particles_(&particles) {}
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;
  // `clear` fills the screen with the camera's background; it is not called when the kept
  // picture, which holds the background, covers the screen anyway. `keep` false draws every
  // sprite directly (the screen is shown scaled, where a picture at the screen's size would
  // blur).
  void Draw(const Engine& engine, const Camera& camera, const MotionPoses& poses,
            const EffectSet* effects, const std::function<void()>& clear, bool keep = true);
  // Sprites drawn by the last Draw (after culling; those in the kept picture too), for
  // benchmarks and tests.
  int spritesDrawn() const { return spritesDrawn_; }
  // Sprites the kept picture stood for in the last Draw, and the times it was drawn again.
  size_t keptSprites() const { return keptSprites_; }
  int layerDraws() const { return layerDraws_; }
  // The kept picture lost its pixels (the renderer's targets were reset).
  void DropLayer();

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
  // Where and how a sprite shows; false when it does not (off screen, too small, see-through).
  bool Place(const SpriteRenderer& sprite, const Camera& camera, const MotionPoses& poses,
             float screenW, float screenH, SpriteDraw& out);
  void DrawSprite(const SpriteDraw& draw);
  // The picture at the screen's size, made when missing; null when the renderer has none.
  SDL_Texture* Target(int width, int height);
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
  std::vector<SpriteDraw> run_;  // the leading sprites of this frame
  StaticLayer layer_{kSettleFrames};
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  bool noTargets_ = false;
  bool targetFresh_ = false;
  size_t keptSprites_ = 0;
  int layerDraws_ = 0;
};

}  // namespace engine
