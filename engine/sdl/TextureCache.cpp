/*
 * Uploads each sprite's bitmap the first time its name is asked for and keeps the result, hit or
 * miss, until the sprite set changes or the cache is cleared.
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
  // The same set with a new version counts as a change, because the entries point at assets inside
  // it. Staying on null keeps the cache.
  if (sprites == sprites_ && (!sprites || sprites->version() == spritesVersion_)) return;
  Clear();
  sprites_ = sprites;
  spritesVersion_ = sprites ? sprites->version() : 0;
}

void TextureCache::Clear() {
  for (auto& [name, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

SDL_Texture* TextureCache::Upload(SDL_Renderer* renderer, const Bitmap& image) {
  if (image.empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    spdlog::warn("texture of {}x{} not created: {}", image.width, image.height, SDL_GetError());
    return nullptr;
  }
  // Rows are read as tightly packed, four bytes per pixel.
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

const TextureCache::Entry& TextureCache::Get(std::string_view name) {
  // The transparent hash lets a hit be found without building a std::string.
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry entry;
  if (sprites_) {
    entry.asset = sprites_->Find(name);
    if (entry.asset) entry.texture = Upload(renderer_, entry.asset->image);
    if (!entry.asset) spdlog::warn("no sprite named '{}'", name);
  }
  // Unknown names are stored with null fields, so each is warned about once. An asset can also
  // come with a null texture, when its image is empty or the upload failed.
  return entries_.emplace(std::string(name), entry).first->second;
}

}  // namespace engine
