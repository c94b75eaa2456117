/*
 * Gathers the scene's sprites, texts and particle systems into one list each frame, sorts it and
 * draws it from back to front. The unbroken run of sprites at the start of the list is placed
 * first, and its leading part may come from a picture held in a render target; the rest is placed
 * and drawn one by one. If the renderer can't provide that target, the same sprites are drawn
 * directly over a cleared screen. Groups are looked up while the list is filled, so their places
 * last only until the next Draw.
 */
#include "engine/sdl/WorldPass.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/ParticleSystem.h"
#include "engine/gfx/EffectSet.h"
#include "engine/gfx/SpriteSet.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/sdl/DrawOps.h"
#include "engine/sdl/MotionPoses.h"
#include "engine/sdl/ParticleDrawer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

namespace {
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

// The picture is owned here alone; copying is deleted, so it is destroyed once.
WorldPass::~WorldPass() {
  if (target_) SDL_DestroyTexture(target_);
}

// The layer's memory and the texture go together: a plan that counted on the old pixels would show
// an empty picture. The next Target call makes a new texture and marks it fresh.
void WorldPass::DropLayer() {
  layer_.Drop();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  targetW_ = targetH_ = 0;
}

SDL_Texture* WorldPass::Target(int width, int height) {
  if (target_ && targetW_ == width && targetH_ == height) return target_;
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  targetW_ = targetH_ = 0;
  // Tells Draw that the pixels are undefined, so it must fill the picture even if the plan asks
  // for no redraw.
  targetFresh_ = true;
  if (noTargets_ || width <= 0 || height <= 0) return nullptr;
  SDL_Renderer* renderer = ops_->renderer();
  if (!SDL_RenderTargetSupported(renderer)) {
    // Remembered for the life of the pass: later frames go straight to direct drawing instead of
    // trying again.
    noTargets_ = true;
    return nullptr;
  }
  target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
  if (!target_) {
    noTargets_ = true;
    return nullptr;
  }
  // Copied pixel for pixel over the whole screen: nothing under it shows, nothing to blend.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
  targetW_ = width;
  targetH_ = height;
  return target_;
}

// Finds the place of the nearest enabled group, starting with the object itself; null when there
// is none. Pointers into groups_ stay valid as it grows, since an unordered_map doesn't move its
// elements, so lastPlace_ can be held until the map is cleared.
const WorldPass::GroupPlace* WorldPass::GroupOf(const GameObject& object) {
  const auto placeOf = [this](const SortingGroup* group) -> const GroupPlace* {
    if (!group) return nullptr;
    // Only the first part of a group to arrive fills its place; the later ones share it, sequence
    // number included.
    auto [found, added] = groups_.try_emplace(group);
    if (added)
      found->second = {group->sortingOrder, group->byHeight, sequence_++,
                       group->transform().position()};
    return &found->second;
  };
  // Checked before the remembered parent, because an object with its own group must not take the
  // one its siblings share.
  if (const SortingGroup* own = object.GetComponent<SortingGroup>(); own && own->enabled())
    return placeOf(own);
  // The parts of one walker come one after another and share its parent.
  const GameObject* parent = object.parent();
  // The remembered place may be null, meaning that this parent has no group above it. An object
  // without a parent skips the shortcut and ends up with null as well.
  if (parent && parent == lastParent_) return lastPlace_;
  const SortingGroup* found = nullptr;
  for (const GameObject* o = parent; o && !found; o = o->parent())
    if (const SortingGroup* group = o->GetComponent<SortingGroup>(); group && group->enabled())
      found = group;
  lastParent_ = parent;
  lastPlace_ = placeOf(found);
  return lastPlace_;
}

void WorldPass::Add(const GameObject& object, int order, float z, Item item) {
  item.sequence = sequence_++;
  item.order = order;
  // Infinity sorts first among equal orders, so whatever has no height is drawn behind the groups
  // placed by height.
  item.height = std::numeric_limits<float>::infinity();
  item.z = z;
  // Outside a group an item is a group of its own, under a number no other item has.
  item.group = item.sequence;
  item.innerOrder = 0;
  item.innerZ = 0;
  // With no groups in the scene, the walk up the parents is skipped for every item.
  if (const GroupPlace* group = anyGroups_ ? GroupOf(object) : nullptr) {
    item.order = group->order;
    if (group->byHeight) item.height = group->at.y;
    item.z = group->at.z;
    item.group = group->sequence;
    // The item's own order and z now count only inside the group: a part with order 100 in a group
    // of order 5 still lies under a lone sprite of order 6.
    item.innerOrder = order;
    item.innerZ = z;
  }
  items_.push_back(item);
}

void WorldPass::Draw(const Engine& engine, const Camera& camera, const MotionPoses& poses,
                     const EffectSet* effects, const std::function<void()>& clear, bool keep) {
  // Items and groups hold plain pointers into the scene, so nothing is carried over from the last
  // frame.
  items_.clear();
  groups_.clear();
  lastParent_ = nullptr;
  lastPlace_ = nullptr;
  sequence_ = 0;
  anyGroups_ = !engine.FindObjectsOfType<SortingGroup>().empty();
  for (const SpriteRenderer* sprite : engine.FindObjectsOfType<SpriteRenderer>()) {
    if (sprite->sprite.empty()) continue;
    Add(sprite->gameObject(), sprite->sortingOrder, sprite->transform().position().z,
        {.sprite = sprite});
  }
  for (const WorldText* text : engine.FindObjectsOfType<WorldText>()) {
    if (text->text.empty()) continue;
    Add(text->gameObject(), text->sortingOrder, text->transform().position().z, {.text = text});
  }
  if (effects) {
    for (const ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
      // Systems inside a canvas are drawn with the UI.
      if (system->isStopped() || const_cast<GameObject&>(system->gameObject()).rectTransform())
        continue;
      const ParticleEffectDef* def = effects->Find(system->effect);
      if (!def) continue;
      Add(system->gameObject(), def->sortingOrder, system->transform().position().z,
          {.system = system});
    }
  }
  // The group number comes before the inner keys, so two groups tied on order, height and z don't
  // mix their parts. The sequence settles the last ties, which std::sort alone would leave in no
  // fixed order.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.height != b.height) return a.height > b.height;  // lower on screen is in front
    if (a.z != b.z) return a.z > b.z;  // lower z is nearer, so it is drawn later
    if (a.group != b.group) return a.group < b.group;
    if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
    if (a.innerZ != b.innerZ) return a.innerZ > b.innerZ;
    return a.sequence < b.sequence;
  });

  spritesDrawn_ = 0;
  keptSprites_ = 0;
  const int screenW = engine.screenWidth(), screenH = engine.screenHeight();
  const float w = static_cast<float>(screenW);
  const float h = static_cast<float>(screenH);
  // The leading sprites: a text or an effect ends them, as it is drawn between sprites.
  run_.clear();
  size_t rest = 0;
  // rest ends at the first item that is not a sprite. Sprites that don't show are passed over, so
  // run_ can be shorter than rest.
  for (; rest < items_.size() && items_[rest].sprite; ++rest) {
    SpriteDraw draw;
    if (Place(*items_[rest].sprite, camera, poses, w, h, draw)) run_.push_back(draw);
  }
  StaticLayer::Plan plan;
  if (keep) {
    const Color bg = camera.backgroundColor;
    plan = layer_.Next(run_, screenW, screenH, {bg.r, bg.g, bg.b, 1}, textures_->destroyed());
  } else {
    layer_.Drop();
  }
  // plan.kept counts from the start of run_. At 0 no texture is made or touched.
  SDL_Texture* target = plan.kept > 0 ? Target(screenW, screenH) : nullptr;
  // A picture just made holds nothing yet.
  if (target && targetFresh_) plan.redraw = true;
  targetFresh_ = false;
  SDL_Renderer* renderer = ops_->renderer();
  if (target && plan.redraw) {
    // On failure the layer is dropped and target cleared, so the code below draws this frame
    // directly.
    if (SDL_SetRenderTarget(renderer, target) == 0) {
      const Color bg = camera.backgroundColor;
      SDL_SetRenderDrawColor(renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      SDL_RenderClear(renderer);
      for (size_t i = 0; i < plan.kept; ++i) DrawSprite(run_[i]);
      // Back to the screen before the picture is copied there; SDL can't copy a texture onto
      // itself.
      SDL_SetRenderTarget(renderer, nullptr);
      ++layerDraws_;
    } else {
      DropLayer();
      target = nullptr;
    }
  }
  size_t first = 0;
  // The picture is opaque and covers the screen, so it takes the place of both clear() and the
  // first plan.kept sprites.
  if (target) {
    const SDL_FRect all{0, 0, w, h};
    SDL_RenderCopyF(renderer, target, nullptr, &all);
    first = plan.kept;
    keptSprites_ = plan.kept;
  } else {
    // There is no picture behind the plan, so the layer must not go on as if those sprites were
    // kept.
    if (plan.kept > 0) layer_.Drop();
    clear();
  }
  for (size_t i = first; i < run_.size(); ++i) DrawSprite(run_[i]);
  spritesDrawn_ = static_cast<int>(run_.size());
  // From here on sprites, texts and effects alternate, so each is drawn in its turn.
  for (size_t i = rest; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.sprite) {
      SpriteDraw draw;
      if (Place(*item.sprite, camera, poses, w, h, draw)) {
        DrawSprite(draw);
        ++spritesDrawn_;
      }
    } else if (item.text) {
      DrawText(*item.text, camera, w, h);
    } else {
      // A system gets into the list only when effects is set and Find knows its effect, so both
      // can be dereferenced here.
      const Transform& at = item.system->transform();
      // A scaled system draws its whole effect larger: sizes, speeds and
      // the emitter alike.
      particles_->Draw(*item.system, *effects->Find(item.system->effect),
                       camera.WorldToScreenPoint(at.position()),
                       camera.pixelsPerUnit() * std::fabs(at.lossyScale().x));
    }
  }
}

bool WorldPass::Place(const SpriteRenderer& sprite, const Camera& camera, const MotionPoses& poses,
                      float screenW, float screenH, SpriteDraw& out) {
  const TextureCache::Entry& entry = textures_->Get(sprite.sprite);
  if (!entry.texture) return false;
  const Transform& t = sprite.transform();
  Vec3 position = t.position();
  Vec3 scale = t.lossyScale();
  float rotation = t.rotationZ();
  float alpha = sprite.color.a;
  if (!poses.empty()) {
    // Poses of the object and all its parents add up: slides and rotations are summed, scales and
    // alphas multiplied. A parent's pose scale or rotation does not shift the child's position.
    for (const GameObject* o = &sprite.gameObject(); o; o = o->parent()) {
      if (const MotionPose* pose = poses.Find(o)) {
        position.x += pose->slide.x;
        position.y += pose->slide.y;
        scale.x *= pose->scale;
        scale.y *= pose->scale;
        rotation += pose->rotation;
        alpha *= pose->alpha;
      }
    }
  }
  // One nonzero side is enough to override the asset's size. A size of 2 by 0 therefore has no
  // height and is dropped just below.
  const Vec2 units =
      sprite.size.x != 0 || sprite.size.y != 0 ? sprite.size : entry.asset->worldSize();
  const float ppu = camera.pixelsPerUnit();
  const float w = units.x * std::fabs(scale.x) * ppu, h = units.y * std::fabs(scale.y) * ppu;
  if (w < 0.25f || h < 0.25f || alpha <= 0) return false;
  const Vec2 at = camera.WorldToScreenPoint(position);
  // A turned sprite stays inside the circle through its farthest corner.
  const float reach = w + h;
  // For a 30 by 40 sprite with its pivot inside, no corner is more than 50 away; the reach of 70
  // covers that without a square root.
  if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > screenW || at.y - reach > screenH)
    return false;
  // The size above uses absolute scales, so a negative scale turns into a flip here; with flipX
  // set as well, the two cancel out. The pivot is mirrored along, 0.2 becoming 0.8, to stay on the
  // same spot of the image.
  const bool flipX = sprite.flipX != (scale.x < 0);
  const bool flipY = scale.y < 0;
  Vec2 pivot = entry.asset->pivot;
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  // World angles and screen angles run opposite ways as y points down on screen: a sprite at 30
  // under a camera at 10 gives -20.
  const float screenDegrees = -(rotation - camera.transform().rotationZ());
  Color tint = sprite.color;
  tint.a = alpha;
  out = {entry.texture, {at.x - pivot.x * w, at.y - pivot.y * h, w, h},
         tint,          screenDegrees,
         pivot,         flipX,
         flipY};
  return true;
}

void WorldPass::DrawSprite(const SpriteDraw& draw) {
  ops_->Texture(draw.texture, draw.dest, draw.tint, draw.degrees, draw.pivot, draw.flipX,
                draw.flipY);
}

// Rasterised at the size it shows on screen, so it stays sharp at every
// window size; the cache keeps one texture per string and size.
void WorldPass::DrawText(const WorldText& text, const Camera& camera, float screenW,
                         float screenH) {
  // Texts follow neither poses nor rotation; only the y scale counts, and it sets the pixel size.
  if (!text_->available()) return;
  const Transform& t = text.transform();
  const float pixels = text.height * std::fabs(t.lossyScale().y) * camera.pixelsPerUnit();
  if (pixels < 4) return;
  TextCache::Style style;
  style.pixelSize = static_cast<int>(std::lround(pixels));
  style.bold = text.bold;
  style.color = text.color;
  style.outline = text.outline;
  style.outlineColor = text.outlineColor;
  const TextCache::Texture& tex = text_->Get(text.text, style);
  if (!tex.texture) return;
  // Drawn at the texture's own size, not at the unrounded height, so its pixels aren't stretched.
  const float w = static_cast<float>(tex.width), h = static_cast<float>(tex.height);
  const Vec2 at = camera.WorldToScreenPoint(t.position());
  // The pivot counts from the bottom left, as in the world; the screen's y
  // grows downwards.
  const float x = at.x - text.pivot.x * w, y = at.y - (1 - text.pivot.y) * h;
  if (x + w < 0 || y + h < 0 || x > screenW || y > screenH) return;
  // White leaves the glyphs and outline in the colours already given through the style.
  ops_->Texture(tex.texture, {x, y, w, h}, {1, 1, 1, text.color.a});
}

}  // namespace engine
