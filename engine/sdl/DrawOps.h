#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// Screen-space rectangle in float pixels (origin top left, y down).
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// The drawing primitives both passes share. Colours are straight alpha,
// tints multiply the texture.
class DrawOps {
 public:
  explicit DrawOps(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* renderer() const { return renderer_; }

  void FillRect(const PixelRect& rect, Color color);
  // `pivot` is a fraction of `dest`; the picture turns about it by
  // `degreesClockwise`.
  void Texture(SDL_Texture* texture, const PixelRect& dest, Color tint, float degreesClockwise = 0,
               Vec2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false);
  // Part of a texture: `source` in texture pixels.
  void TexturePart(SDL_Texture* texture, const PixelRect& source, const PixelRect& dest,
                   Color tint);
  // 9-slice: corners of `borderSource` texture pixels drawn `borderDest` pixels wide.
  void Sliced(SDL_Texture* texture, int texW, int texH, float borderSource, float borderDest,
              const PixelRect& dest, Color tint);
  // The share `amount` of a picture swept clockwise from twelve o'clock.
  void Radial(SDL_Texture* texture, const PixelRect& dest, float amount, Color tint);

 private:
  static void Tint(SDL_Texture* texture, Color tint);
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
