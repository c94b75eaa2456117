#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "content/Gallery.h"
#include "content/Presentation.h"
#include "engine/gfx/RgbImage.h"
#include "engine/gfx/SpriteSet.h"

namespace sdltest {

// The painted art, made once per test binary: painting takes about a second.
inline content::Presentation& SharedPresentation() {
  static std::unique_ptr<content::Presentation> presentation = content::Presentation::Build();
  return *presentation;
}

// A sprite of one flat colour, `w` x `h` pixels at 100 pixels per unit.
inline engine::SpriteAsset Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  engine::SpriteAsset asset;
  asset.image = engine::Bitmap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = asset.image.Pixel(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = 255;
    }
  return asset;
}

struct Rgb {
  int r, g, b;
};

inline Rgb At(const engine::RgbImage& image, int x, int y) {
  const uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace sdltest
