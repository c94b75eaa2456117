/*
 * Uploads sprites to textures the first time they are asked for and hands out the same entry
 * afterwards. SetSprites() drops whatever no longer matches the sprite set, Get() fills the gaps,
 * and EndFrame() evicts large idle textures and moves the frame counter on. Names without a sprite
 * get an entry too, so a miss is logged once rather than every frame. A reference from Get() holds
 * only until its entry is dropped.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/gfx/SpriteSet.h"

namespace engine {

TextureCache::~TextureCache() {
  Clear();
}

void TextureCache::SetSprites(const SpriteSet* sprites) {
  if (sprites != sprites_) {
    // Entries point at assets of the old set, so none may outlive the change.
    Clear();
    sprites_ = sprites;
    spritesVersion_ = sprites ? sprites->version() : 0;
    return;
  }
  if (!sprites || sprites->version() == spritesVersion_) return;
  // Only what was replaced goes; a new sprite elsewhere in the set leaves the
  // other textures (and their released pixels) alone.
  spritesVersion_ = sprites->version();
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.revision == sprites->Revision(it->first)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    ++destroyed_;
    it = entries_.erase(it);
  }
}

void TextureCache::Clear() {
  for (auto& [name, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  // One step covers the whole clear: the counter tells that addresses may be reused, not how many.
  if (!entries_.empty()) ++destroyed_;
  entries_.clear();
}

size_t TextureCache::textureBytes() const {
  size_t bytes = 0;
  for (const auto& [name, entry] : entries_) bytes += entry.bytes;
  return bytes;
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const Bitmap& image) {
  // A 2x3 image must hold 24 bytes. The cast comes first so that the product is worked out in
  // size_t, not int.
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    spdlog::warn("texture of {}x{} not created: {}", image.width, image.height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

const TextureCache::Entry& TextureCache::Get(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) {
    it->second.lastFrame = frame_;
    return it->second;
  }
  Entry entry;
  entry.lastFrame = frame_;
  if (sprites_) {
    entry.asset = sprites_->Pixels(name);
    entry.revision = sprites_->Revision(name);
    if (entry.asset) {
      entry.texture = Upload(renderer_, entry.asset->image);
      // The size is read before ReleasePixels(), which may empty the buffer.
      if (entry.texture) entry.bytes = entry.asset->image.rgba.size();
      // The texture is the copy that counts now.
      if (entry.texture) sprites_->ReleasePixels(name);
    } else {
      spdlog::warn("no sprite named '{}'", name);
    }
  }
  return entries_.emplace(std::string(name), entry).first->second;
}

void TextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    // Only uploaded entries have bytes, so the texture is not null here. A 512x512 sprite is
    // exactly 1 << 20 bytes; last drawn in frame 20, it goes at the end of frame 200.
    if (entry.bytes >= kLargeBytes && frame_ - entry.lastFrame >= kEvictAfterFrames) {
      SDL_DestroyTexture(entry.texture);
      ++destroyed_;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
