#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/math/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text drawn with the DejaVu fonts, one texture per (string, size, colour,
// weight, outline). Labels change rarely compared with how often they are
// drawn, so a label costs one upload when its text changes; textures unused
// for a while are dropped so counting numbers don't pile up.
class TextCache {
 public:
  struct Style {
    int pixelSize = 28;
    bool bold = false;
    Color color{1, 1, 1, 1};
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
  };
  struct Texture {
    SDL_Texture* texture = nullptr;  // null for an empty string or a missing font
    int width = 0, height = 0;       // pixels, outline included
    int outline = 0;                 // pixels of rim on each side
    // Where the glyphs (and their rim) are drawn in the texture, in pixels:
    // the layout checks measure labels by their ink, not their boxes.
    int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False when no font could be opened; text is then skipped, never fatal.
  bool available();
  const Texture& Get(std::string_view text, const Style& style);
  // Width and line height in pixels without making a texture.
  Vec2 Measure(std::string_view text, int pixelSize, bool bold);
  int LineHeight(int pixelSize, bool bold);
  // Drops textures not used in the last `maxIdleFrames` frames.
  void EndFrame(int maxIdleFrames = 120);
  size_t size() const { return textures_.size(); }

  static int OutlinePixels(int pixelSize) { return pixelSize >= 18 ? 2 : 1; }

 private:
  struct Key {
    std::string text;
    int pixelSize;
    bool bold, outline;
    uint32_t color, outlineColor;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Slot {
    Texture texture;
    long long lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold, int outline = 0);
  Texture Render(std::string_view text, const Style& style);

  SDL_Renderer* renderer_;
  bool triedInit_ = false, ttfReady_ = false;
  std::map<int, TTF_Font*> fonts_;  // by pixel size, weight and rim
  std::unordered_map<Key, Slot, KeyHash> textures_;
  Key probe_;  // reused for lookups, so a cached label costs no allocation
  long long frame_ = 0;
};

}  // namespace engine
