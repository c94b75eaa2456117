#pragma once

#include <cstdint>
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
//
// Once a sprite is uploaded its pixels are released from the sprite set when
// the set can make them again, so a picture is held once, as a texture. Large
// textures (full-screen grounds) not drawn for a while are destroyed, so only
// the scenes on screen keep theirs; they come back from the set when drawn
// again.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: the name is not in the sprite set
    const SpriteAsset* asset = nullptr;
    unsigned revision = 0;   // the sprite's revision when it was uploaded
    uint64_t lastFrame = 0;  // the frame that last drew it
    size_t bytes = 0;
  };
  // Textures of at least this many bytes are evicted once unused for
  // kEvictAfterFrames frames.
  static constexpr size_t kLargeBytes = 1 << 20;
  static constexpr uint64_t kEvictAfterFrames = 180;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null sprite set: every lookup misses. Textures of sprites replaced in the
  // set since they were uploaded are dropped.
  void SetSprites(const SpriteSet* sprites);
  const Entry& Get(std::string_view name);
  // Ends a drawn frame: large textures unused for a while are destroyed.
  void EndFrame();
  void Clear();
  size_t size() const { return entries_.size(); }
  // Bytes of texture memory held now.
  size_t textureBytes() const;
  // Counts the times textures were destroyed: a texture made later may take a destroyed one's
  // address, so what keeps texture addresses across frames checks this first.
  uint64_t destroyed() const { return destroyed_; }

  static SDL_Texture* Upload(SDL_Renderer* renderer, const Bitmap& image);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  SDL_Renderer* renderer_;
  const SpriteSet* sprites_ = nullptr;
  unsigned spritesVersion_ = 0;
  uint64_t frame_ = 1;
  uint64_t destroyed_ = 0;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace engine
