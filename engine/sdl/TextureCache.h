#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteSet;
struct SpriteAsset;
struct Bitmap;

// Sprite textures by name, uploaded on first use. Textures are linearly
// filtered, since nearly every sprite is drawn scaled or rotated.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the name is not in the sprite set
    const SpriteAsset* asset = nullptr;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null sprite set: every lookup misses.
  void SetSprites(const SpriteSet* sprites);
  const Entry& Get(std::string_view name);
  void Clear();
  size_t size() const { return entries_.size(); }

  static SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& image);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  SDL_Renderer* renderer_;
  const SpriteSet* sprites_ = nullptr;
  unsigned spritesVersion_ = 0;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace engine
